/*
 * Sends requests from the game's web functions to a local test server and checks both ends: what
 * the server recorded and what the callback was given. Callbacks write their answers as text into
 * one shared trace. Reply waits for the first entry and empties the trace, so a test takes one
 * answer before it starts the next request. Calls to Configure change the settings for the calls
 * that follow, which is why their order within a test matters.
 */
#include "net/WebUtil.h"

#include <future>
#include <thread>

#include "base/Digest.h"
#include "base/Text.h"
#include "engine/frame/Time.h"
#include "engine/web/Dns.h"
#include "engine/web/Ping.h"
#include "net/NetHooks.h"
#include "net/ProbeUtil.h"
#include "net/ReportSwitches.h"
#include "net/socket/NetworkManager.h"
#include "support/WebTest.h"

namespace felt::test {
namespace {

using namespace ComUtil;
using namespace engine;
using testing::MatchesRegex;

// The server answers the action "hello" with the request's own method, so a reply of "GET" or
// "POST" proves both that the request was accepted and how it was sent.
class WebUtilThreads : public WebTest {
protected:
    WebUtilThreads() {
        server.OnAction("hello",
                        [](const server::Request& request) { return server::Response{request.method}; });
    }

    // Takes the whole trace and returns its first entry, so further entries that came in with it
    // are dropped. If nothing arrives, the expectation fails and at(0) then throws, which ends the
    // test instead of reading a missing element.
    std::string Reply() {
        EXPECT_TRUE(RunUntil([&] { return !trace.empty(); }));
        return std::exchange(trace, {}).at(0);
    }

    void KeepSilent() { web.Misbehave("", server::Deliver(server::Response::Delivery::Silent)); }

    const std::string hello = server.ApiUrl() + "api.php?m=Client&a=hello";
    Trace trace;
    // An absent text is noted as "none", which keeps it apart from a text that is present but
    // empty.
    const std::function<void(const std::optional<std::string>&)> note = [this](const auto& text) {
        trace.push_back(text.value_or("none"));
    };
};

TEST_F(WebUtilThreads, SignaturesAreTheDigestsThatTheWebApiExpects) {
    Value settings = Settings();
    settings.Set("ComUtil", Value::Map{{"paramSignKey", "other"}});
    Configure(Json::Write(settings));

    // This URL comes back as it was, while "?m=1" below gains two fields: the time at index 1, and
    // at index 2 the MD5 of that time, "###" and the key.
    EXPECT_EQ(SignUrl("http://127.0.0.1/?a=1&m=2"), "http://127.0.0.1/?a=1&m=2");
    const server::Fields stamped = server::ParseQuery(SignUrl("?m=1"));
    // The clock is read once for the signature and again here, so the two times may differ a
    // little.
    EXPECT_NEAR(std::stod(stamped.at(1).value), std::time(nullptr), 60);
    EXPECT_EQ(stamped.at(2).value, Digest::Md5(stamped[1].value + "###" + kSigningKey));

    QueryPairs pairs;
    std::string base;
    // Only the values are joined, in the order of their names: a, a_, a1, B gives "1=", "2", "3",
    // "4". Plain byte order would put B first and a1 before a_. A value runs from the first "=" to
    // the next "&", so "1=" keeps its sign, and the fragment "#x" is left out.
    EXPECT_EQ(GetSign("http://127.0.0.1:8/p?B=4&a1=3&a=1=&a_=2#x", pairs, base),
              Digest::Md5(std::string("1=234") + kSigningKey));
    EXPECT_EQ(base, "http://127.0.0.1:8/p");
    // Here names and values are both joined, the key comes from the settings above and the digest
    // is in capitals. Unlike GetSign, this drops what follows a second "=": "b=2=9" counts as b2.
    EXPECT_EQ(GetHTTPsign("http://127.0.0.1/?b=2=9&a=1"), Text::ToUpper(Digest::Md5("a1b2other")));
    // The three cases are no query at all, a name without "=", and the name a given twice.
    for (const char* bad : {"http://127.0.0.1/", "http://127.0.0.1/?a", "http://127.0.0.1/?a=1&b=2&a=3"}) {
        EXPECT_THROW(GetSign(bad, pairs, base), Error);
    }
}

TEST_F(WebUtilThreads, TheServerTakesEachSignatureAndRefusesAWrongOrMissingOne) {
    const auto sendEach = [this] {
        const auto form = std::make_shared<WebForm>();
        // The caller's form already has a field called "sign". It stays first in the body, and the
        // added timestamp and signature follow it, as the pattern below shows.
        form->AddField("sign", "the caller's own");
        WWWGet(hello, note);
        Trace replies = {Reply()};
        WebRequestText(hello, form, note);
        replies.push_back(Reply());
        WWWGetAndSign(hello + "&b=x%20y", note);
        replies.push_back(Reply());
        return replies;
    };
    // WWWGetAndSign is the third call and arrives as a POST in spite of its name, with the query
    // taken out of the target.
    EXPECT_THAT(sendEach(), ElementsAre("GET", "POST", "POST"));
    const auto requests = web.Requests();
    EXPECT_EQ(requests[1].target, "/api.php?m=Client&a=hello");
    EXPECT_THAT(requests[1].body, MatchesRegex("sign=the.*&timestamp=[0-9]+&sign=[0-9a-f]{32}"));
    EXPECT_EQ(requests[2].target, "/api.php");
    EXPECT_EQ(Logged("str=POSTurl=" + hello + "&b=x%20y/Cookies="), 1);
    // The log line above mentions cookies, but the cookie's text from its sixth character on must
    // not appear in the log.
    EXPECT_EQ(Logged(requests[2].Header("cookie").substr(5)), 0);

    Configure(R"({"AppConst": {"wwwScretkey": "wrong"}})");
    // A refusal looks different to each caller: the first two get an empty text, the third gets no
    // text.
    EXPECT_THAT(sendEach(), ElementsAre("", "", "none"));
    EXPECT_THAT(Errors(), ElementsAre("Request Error: HTTP status 403", "Request Error: HTTP status 403",
                                      "www请求出错HTTP status 403"));
    // A plain fetch without a signature is refused too, so the acceptance above does depend on the
    // signature.
    EXPECT_EQ(Http::Fetch({hello}).status, 403);
}

TEST_F(WebUtilThreads, ATimeOutGivesAnEmptyTextAndNoErrorLine) {
    KeepSilent();
    WWWRequsetGet(
        hello, [this](const std::string& text, const std::string& error) { note(text + error); }, 20);
    // The clock moves on only after the server has the request, so the limit of 20 seconds ends a
    // transfer that is under way. The callback joins text and error, so a text that was not empty
    // would show in the reply.
    AwaitRequest("hello");
    Time::Skip(20);
    EXPECT_EQ(Reply(), "Request timeout");
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(Logged("Request url=" + hello + "&timestamp="), 1);
}

TEST_F(WebUtilThreads, TheKindOfReplyDecidesWhatTheCallbackGets) {
    // A failed request of the byte kind still calls back without data, but one of another kind
    // does not call back at all. A good reply of another kind calls back with no data.
    const std::tuple<std::string, const char*, Trace> cases[] = {
        {hello, kHttpBYTE, {"GET"}},
        {hello + "x", kHttpBYTE, {"none"}},
        {hello, "other", {"none"}},
        {hello + "x", "other", {}},
    };
    for (const auto& [url, kind, expected] : cases) {
        const auto routine = ResMgr::Require().StartRoutine(SendRequest(
            url, nullptr, [this](const auto& data, const auto&) { note(data); }, kind, 0));
        // Waits for the routine to end and not for an entry in the trace, because the last case
        // leaves none.
        ASSERT_TRUE(RunUntil([&] { return !routine->IsRunning(); }));
        EXPECT_EQ(std::exchange(trace, {}), expected);
    }
}

TEST_F(WebUtilThreads, SendPostAnswersWithAnEvent) {
    // The cast in the listener is unchecked, so it relies on SendPost raising its answer as
    // EventDataLua.
    Add<NetworkManager>()->AttachListener("key", [this](const std::shared_ptr<EventData>& data) {
        note(std::static_pointer_cast<EventDataLua>(data)->value.AsText());
    });
    SendPost(hello, std::make_shared<WebForm>(), "key");
    EXPECT_EQ(Reply(), "POST");
}

TEST_F(WebUtilThreads, ThePollingLoaderAnswersAtOnceForAFileAndGivesUpAfterTwentySeconds) {
    const auto describe = [this](const std::shared_ptr<WebRequest>& request) {
        trace.push_back(request ? request->Text() + request->Error() : "null");
    };
    // There is no wait between this call and the check: a local file is answered before WWWLoad
    // returns.
    WWWLoad(folder.Write("file", "local"), describe);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("local"));
    WWWLoad(server.IpInfoUrl(), describe);
    EXPECT_EQ(Reply(), "127.0.0.1\n");

    KeepSilent();
    Time::SetScale(2);  // keeps the transfer well away from its own limit
    WWWLoad(hello, describe);
    // At double speed 9.9 seconds count as 19.8, just short of the limit. The next 0.2 bring the
    // total to 20.2, and the callback gets a null request.
    RunSeconds(9.9);
    EXPECT_THAT(trace, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(trace, ElementsAre("null"));
}

TEST_F(WebUtilThreads, TheBlockingGetDecodesItsReply) {
    // The first four bytes are two characters in this encoding. 0xFF belongs to none and becomes
    // one replacement character, without swallowing the "!" after it.
    folder.Write("storage/gb", "\xC4\xE3\xBA\xC3\xFF!");
    EXPECT_EQ(HTTPGetData(server.StorageUrl() + "/gb", "gb2312"), "你好\uFFFD!");
    EXPECT_EQ(HTTPGetData(server.StorageUrl() + "/gb", "no such encoding"), "");
    EXPECT_EQ(HTTPGetData(server.StorageUrl() + "/missing"), "");
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(WebUtilThreads, OnlyAUsableReplySetsTheReportSwitches) {
    bool frameRate = false;
    NetHooks::reportFrameRate = [&frameRate](bool on) { frameRate = on; };
    // The steps build on each other. In the first, type 2 is switched on and then off by a later
    // entry without switch_type, so the last entry counts. The next two replies, with flag 0 and
    // with no JSON, leave both values as they were. In the fourth, a switch_type of 2 means off.
    const std::tuple<const char*, bool, bool> steps[] = {
        {R"({"flag":1,"data":[{"type":1,"switch_type":1},{"type":2,"switch_type":1},{"type":2},{"type":9}]})",
         true, false},
        {R"({"flag":0,"data":[{"type":1},{"type":2,"switch_type":1}]})", true, false},
        {"<html>", true, false},
        {R"({"flag":1,"data":[{"type":1,"switch_type":2},{"type":2,"switch_type":1}]})", false, true},
    };
    for (const auto& [reply, frameRateOn, pingOn] : steps) {
        web.Misbehave("switch_fpsrate_ping", server::Body(reply), 1);
        AppConst::SetIsPing();
        // Two of the steps change no switch, so the reply's appearance in the log is what shows
        // that it has come in.
        ASSERT_TRUE(RunUntil([this, reply = reply] { return Logged(reply) > 0; }));
        EXPECT_EQ(frameRate, frameRateOn) << reply;
        EXPECT_EQ(AppConst::IsPingApp, pingOn) << reply;
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

// Whether one of the name's addresses is 127.0.0.1, found within a short while. A resolver that does not
// answer keeps the thread that asked it past the test, so that thread is not joined.
bool ResolvesToLoopback(const std::string& name) {
    // The detached thread and this function share the promise, so the thread can still set it
    // after the function has returned.
    const auto found = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = found->get_future();
    std::thread([found, name] {
        try {
            found->set_value(std::ranges::count(Dns::Resolve(name), "127.0.0.1") > 0);
        } catch (const Error&) {
            found->set_value(false);
        }
    }).detach();
    // get() is called only when the answer is ready, so a stuck lookup costs two seconds and
    // counts as a failure to resolve.
    return answer.wait_for(std::chrono::seconds(2)) == std::future_status::ready && answer.get();
}

TEST_F(WebUtilThreads, FindsTheAddressOfAHost) {
    ASSERT_TRUE(ResolvesToLoopback("localhost")) << "This test needs the name localhost to resolve to "
                                                    "127.0.0.1, as the line \"127.0.0.1 localhost\" of "
                                                    "/etc/hosts makes it.";
    // Scheme, port, path and everything from "|" on must be cut off before the name is looked up.
    for (const char* url : {"127.0.0.1", "localhost:80/a", "https://localhost/a", "http://127.0.0.1|x"}) {
        EXPECT_EQ(GetDomainIP(url), "127.0.0.1") << url;
    }
    EXPECT_THAT(GetDomainIP("http://"), HasSubstr("请输入正确的域名"));
}

TEST_F(WebUtilThreads, APingEndsWithItsTimeOrWhenTheNetworkGoes) {
    NetHooks::routineHost = ResMgr::Instance;
    const auto noteTime = [this](int time) { trace.push_back(std::to_string(time)); };
    PingNetWWW("127.0.0.1", noteTime);
    // Where the system does not allow pings, the first one stays open. Where it does, that one
    // finishes and the second stays open. Either way exactly one is waiting from here on.
    if (Ping::IsAllowed()) {
        EXPECT_THAT(Reply(), MatchesRegex("[0-9]+"));
        PingNetWWW("::1", noteTime);  // not IPv4, so it never finishes either
    }
    RunSeconds(5);
    EXPECT_THAT(trace, IsEmpty());

    Configure("{}", true);
    PingNetWWW("127.0.0.1", noteTime);
    EXPECT_THAT(trace, ElementsAre("-1"));
    RunSeconds(1);
    // One -1 came at once from the new call. The other matches the ping that was still open when
    // the network went.
    EXPECT_THAT(trace, ElementsAre("-1", "-1"));
}

}  // namespace
}  // namespace felt::test
