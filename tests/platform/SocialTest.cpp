#include "engine/scene/Scene.h"
#include "platform/PlatformTest.h"
#include "platform/bridge/MorskLib.h"
#include "platform/social/AsyncRequestString.h"
#include "platform/social/FBSDK.h"
#include "platform/social/FacebookCallbackHost.h"

namespace felt::test {
namespace {

using namespace FBPlugin;

constexpr const char* kToken = "SECRET+/token";

class Social : public PlatformTest {
protected:
    Social() {
        Value settings = Settings();
        settings.Set("FBSDK", Value::Map{{"graphUrl", web.Url() + "/graph/{domain}"},
                                         {"defaultDomain", "plain"},
                                         {"gamingDomain", "games"},
                                         {"productName", "Client"}});
        Configure(Json::Write(settings));

        Define(*activity, "InitFB");
        for (const char* method : {"FBLogin", "ShareLink", "AppRequest", "LogAppEvent"}) {
            Define(manager, method);
        }
        const auto token = std::make_shared<engine::HostObject>();
        token->Define("getUserId", Constant("77"));
        token->Define("getToken", Constant(kToken));
        token->Define("getGraphDomain", Constant("gaming"));
        manager.Define("GetAccessToken", Constant(token));
        manager.Define("GetAppId", Constant("app"));
        manager.Define("GetSdkVersion", Constant("5"));
        manager.Define("GetGraphApiVersion", Constant("v9"));
        manager.Define("IsLoggedIn", [this](const Value::List&) { return loggedIn; });
        bridge->SetEnabled(false);  // so that the tests say when the set-up runs
    }

    ~Social() override { EXPECT_EQ(Logged("SECRET"), 0); }

    static engine::HostObject::Method Constant(Value answer) {
        return [answer](const Value::List&) { return answer; };
    }

    void Init() {
        bridge->FBInit();
        hostCalls.clear();
    }

    static void Answer(const char* method, const std::string& text) {
        Send("FacebookSDKCallbackObject", method, text);
    }

    auto Note(std::string label) {
        return [this, label](const auto&... args) { answers.push_back(Line(label, Value::List{args...})); };
    }

    void Login() {
        bridge->FBLogin(
            [this](const auto& token) { answers.push_back(token->UserId + " " + token->TokenString); },
            Note("failed"));
    }

    IGraphResult Query(const std::string& query, HttpMethod method, TextPairs form = {}) {
        std::optional<IGraphResult> result;
        const auto keep = [&](const IGraphResult& reply) { result = reply; };
        FBSDK::API(query, method, keep, std::move(form));
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(IGraphResult());
    }

    engine::HostObject& manager = Service("GetFBPluginManager");
    const std::shared_ptr<MorskLib> bridge = Add<MorskLib>();
    bool loggedIn = false;
    Trace answers;
};

TEST_F(Social, DoesNothingUntilItIsSetUpOnce) {
    loggedIn = true;
    Login();
    bridge->FBShareLink("", "", "", "", Note("shared"), Note("failed"));
    bridge->GetMyInfo(Note("me"));
    bridge->FBLogEvent("a");
    EXPECT_FALSE(bridge->FBIsLoggedIn());

    bridge->FBInit();
    bridge->FBInit();
    RunFrames(3);
    EXPECT_THAT(hostCalls, ElementsAre("InitFB []"));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Logged("FB.GraphApiVersion: v9"), 1);
}

TEST_F(Social, WithoutAHostOrWithOneThatThrowsEveryCallIsLoggedAndEmpty) {
    const auto throwing = std::make_shared<engine::HostObject>();
    const auto fail = [](const Value::List&) -> Value { throw std::runtime_error("host failure"); };
    throwing->Define("InitFB", fail);
    throwing->Define("GetFBPluginManager", fail);

    engine::Host::SetCurrentActivity(nullptr);
    Init();
    for (const auto& host : {std::shared_ptr<engine::HostObject>(), throwing}) {
        engine::Host::SetCurrentActivity(host);
        Login();
        bridge->AppRequest("", "", Note("request"));
        bridge->FBShareLink("", "", "", "", Note("shared"), Note("failed"));
        bridge->FBLoginOut();
        EXPECT_TRUE(FBSDK::IsInitialized());
        EXPECT_FALSE(bridge->FBIsLoggedIn());
        EXPECT_EQ(FBSDK::CurrentAccessToken(), nullptr);
        EXPECT_EQ(FBSDK::AppId(), "");
        EXPECT_EQ(FBSDK::SDKUserAgent(), "FBAndroidSDK/");
    }
    RunFrames(3);
    EXPECT_THAT(Errors(), testing::Each(testing::AnyOf("there is no host activity", "host failure")));
    EXPECT_EQ(Logged("host failure"), 8);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Social, EachOutcomeOfALoginIsReportedAndAnswered) {
    Init();
    bridge->FBLogin(nullptr, Note("replaced"));
    Login();
    for (const char* dropped : {"", "SECRET2", "[\"SECRET2\"]", R"({"access_token": "SECRET2")"}) {
        Answer("OnLoginComplete", dropped);
    }
    Answer("OnLoginComplete", R"({"cancelled": true, "error": "bad SECRET2", "access_token": "SECRET2"})");
    Answer("OnLoginComplete", R"({"cancelled": true})");
    loggedIn = true;
    Answer("OnLoginComplete", R"({"access_token" : "SECRET+\/token", "user_id": 77, "cancelled": "true"})");

    EXPECT_THAT(answers,
                ElementsAre(R"(failed [true,"bad SECRET2"])", R"(failed [true,""])", "77 SECRET+/token"));
    for (const char* report : {"type=328", "type=326", "type=327", "/me?"}) AwaitRequest(report);
    EXPECT_EQ(Logged("--->>>OnLoginComplete|result="), 6);
}

TEST_F(Social, SharesAndRequestsAnswerByTheirOutcome) {
    Init();
    EXPECT_THROW(bridge->FBShareLink("page.html", "", "", "", nullptr, nullptr), Error);
    EXPECT_THROW(bridge->FBShareLink("", "", "", "http://", nullptr, nullptr), Error);
    bridge->FBShareLink("", "", "", "", nullptr, nullptr);
    bridge->FBShareLink("http://127.0.0.1/a", "t", "d", "http://127.0.0.1/p", Note("shared"), Note("failed"));
    bridge->AppRequest("join", "Poker", Note("request"));
    EXPECT_THAT(hostCalls,
                ElementsAre(R"(ShareLink ["{}"])",
                            Line("ShareLink", Value::List{R"({"content_url":"http://127.0.0.1/a",)"
                                                          R"("content_title":"t","content_description":"d",)"
                                                          R"("photo_url":"http://127.0.0.1/p"})"}),
                            R"(AppRequest ["join","Poker"])"));

    for (const char* text :
         {R"({"post_id": "p"})", R"({"cancelled": true})", R"({"error": "e", "cancelled": true})"}) {
        Answer("OnShareLinkComplete", text);
        Answer("OnAppRequestComplete", text);
    }
    EXPECT_THAT(answers, ElementsAre(R"(shared ["p"])", R"(request [0,"Success Response"])",
                                     R"(failed [true,""])", R"(request [2,"Cancelled Response"])",
                                     R"(failed [true,"e"])", R"(request [1,"Error Response:\ne"])"));
}

TEST_F(Social, AppEventsFollowTheAnalyticsSwitch) {
    Init();
    for (const bool on : {true, false}) {
        AppConst::IsAnalytics = on;
        bridge->FBLogEvent("");
        bridge->FBLogEventSum("won", 0.1f);
        bridge->FBLogEventParams("sat", Json::Parse(R"({"seat": 2, "vip": true})"));
    }
    EXPECT_NO_THROW(bridge->FBLogEventParams("not a table, and not read", Value(3)));
    const auto event = [](const char* json) { return Line("LogAppEvent", Value::List{json}); };
    EXPECT_THAT(hostCalls,
                ElementsAre(event("{}"), event(R"({"logEvent":"won","valueToSum":"0.1"})"),
                            event(R"({"logEvent":"sat","parameters":{"seat":"2","vip":"True"}})")));
}

TEST_F(Social, GraphQueriesCarryOneTokenToTheUsersDomain) {
    Init();
    Query("me", HttpMethod::GET);
    loggedIn = true;
    EXPECT_EQ(Query("/me?fields=id", HttpMethod::GET, {{"a b", "c&"}}).ResultDictionary["id"],
              Value("100001"));
    Query("me?access_token=own", HttpMethod::GET);
    Query("me", HttpMethod::POST, {{"access_token", "own"}});
    Query("post", HttpMethod::DELETE, {{"a", "1"}});

    Trace sent;
    for (const auto& request : web.Requests("/graph/")) {
        sent.push_back(request.method + " " + request.target + " " + request.body);
        EXPECT_EQ(request.Header("user-agent"), "FBAndroidSDK/5 Client/7.1.0");
    }
    EXPECT_THAT(
        sent,
        ElementsAre("GET /graph/plain/v9/me?access_token=& ",
                    "GET /graph/games/v9/me?fields=id&a%20b=c%26&access_token=SECRET%2B%2Ftoken& ",
                    "GET /graph/games/v9/me?access_token=own& ", "POST /graph/games/v9/me access_token=own",
                    "POST /graph/games/v9/post method=delete&a=1&access_token=SECRET%2B%2Ftoken"));
    EXPECT_EQ(FacebookCallbackHost::Instance()->Owner().GetComponent<AsyncRequestString>(), nullptr);
}

TEST_F(Social, TheProfileReachesTheScriptWholeAndTheLogWithoutTheToken) {
    Init();
    loggedIn = true;
    const std::string echo =
        R"({"error":"bad token SECRET+\/token","access_token":"SECRET2","next":"/me?access_token=SECRET%2B&a=1"})";
    const auto ask = [&] {
        std::optional<std::string> profile;
        bridge->GetMyInfo([&](const std::string& text) { profile = text; });
        EXPECT_TRUE(RunUntil([&] { return profile.has_value(); }));
        return profile;
    };
    web.Misbehave("/graph/", server::Body(echo), 1);
    EXPECT_EQ(ask(), echo);
    EXPECT_EQ(Logged("next = /me?access_token=(hidden)&a=1"), 1);

    // After a logout the host has no token to tell, yet a late reply may still echo the one that was sent.
    const auto token = manager.Call("GetAccessToken");
    manager.Define("GetAccessToken", [&](const Value::List&) { return loggedIn ? token : Value(); });
    web.Misbehave("/graph/", server::Body(R"({"error":"bad token SECRET+\/token"})"), 1);
    bool answered = false;
    bridge->GetMyInfo([&](const std::string&) { answered = true; });
    loggedIn = false;
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_EQ(Logged(R"--(GetMyInfo={"error":"bad token (hidden)"})--"), 1);
    loggedIn = true;

    for (const char* settings : {R"({"FBSDK": {"graphUrl": "http://127.0.0.1:1"}})", "{}"}) {
        Configure(settings);
        EXPECT_EQ(ask(), "");
    }
}

TEST(GraphReply, IsReadLeniently) {
    EXPECT_EQ(GraphResult("[1]").ResultList, Value(Value::List{1}));
    EXPECT_TRUE(GraphResult("[1]").ResultDictionary.IsNone());
    EXPECT_EQ(GraphResult(R"({"error": {"code": 1}})").Error, "");
    EXPECT_EQ(GraphResult(R"({"error": "e"})").Error, "e");
    EXPECT_TRUE(GraphResult(R"({"cancelled": true})").Cancelled);
    EXPECT_TRUE(GraphResult(R"({"cancelled": "TRUE"})").Cancelled);
    EXPECT_FALSE(GraphResult(R"({"cancelled": 1})").Cancelled);
    EXPECT_EQ(GraphResult("<html>").RawResult, "<html>");
}

}  // namespace
}  // namespace felt::test
