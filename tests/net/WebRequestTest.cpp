/*
 * Tests web requests, forms and downloads against a real local server and against files on disk.
 * The fixture stores one body that the server offers at a fixed address, and Misbehave makes
 * chosen requests fail, stall or break off. A request is sent and frames are run until it is done;
 * then its text, status or error is compared, often with what the server recorded. Downloads go
 * through ResMgr, which retries, and are judged by the file they leave.
 */
#include "engine/web/WebRequest.h"

#include <future>

#include "base/Files.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"
#include "support/LargeReplies.h"
#include "support/Process.h"
#include "support/WebTest.h"

namespace felt::test {
namespace {

using namespace engine;
using Delivery = server::Response::Delivery;

class WebRequestThreads : public WebTest {
protected:
    WebRequestThreads() { folder.Write("storage/file", body); }

    // Some tests pass a request that Load has already begun, so Send is then called on a transfer
    // under way and must not start it afresh.
    static std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request;
    }

    // The final NUL makes 100001 bytes and would be lost wherever the body were handled as a C
    // string.
    const std::string body = std::string(100'000, 'x') + '\0';
    const std::string url = server.StorageUrl() + "/file";
};

TEST_F(WebRequestThreads, GetsAFileAndEscapesWhatAnAddressMayNotHold) {
    folder.Write("storage/a b é", "odd");
    // The space and the é are escaped, the latter as its UTF-8 bytes C3 A9. The %26 is already an
    // escape and must not become %2526.
    const auto request = WebRequest::Get(server.StorageUrl() + "/a b é?x=1%262");
    request->SetHeader("X-Seat", "1");
    // Header names ignore case, so this replaces the value set just before.
    request->SetHeader("x-seat", "2");
    EXPECT_EQ(Finish(request)->Text(), "odd");
    EXPECT_EQ(request->ResponseHeader("Content-Type"), "application/octet-stream");
    EXPECT_EQ(web.Requests()[0].target, "/storage/a%20b%20%C3%A9?x=1%262");
    EXPECT_EQ(web.Requests()[0].Header("x-seat"), "2");
}

TEST_F(WebRequestThreads, ReusesConnections) {
    // On a slow machine the server may close an idle one in between, so any reuse will do.
    ASSERT_TRUE(RunUntil([&] {
        Http::Fetch({url});
        Http::Fetch({url});
        const auto requests = web.Requests();
        // The same client port on the last two requests means that they shared a connection.
        return requests.rbegin()[0].clientPort == requests.rbegin()[1].clientPort;
    }));
}

TEST_F(WebRequestThreads, PostsRawBodiesAndBothKindsOfForm) {
    Finish(WebRequest::Post(web.Url() + "/raw", body, "application/x-felt"));
    EXPECT_EQ(AwaitRequest("/raw").body, body);

    WebForm form;
    form.AddField("z", "a&b=c +é");
    form.AddField("a", "");
    Finish(WebRequest::Post(web.Url() + "/plain", form));
    // A space becomes %20 and not "+", a real plus becomes %2B, and an empty value keeps its name
    // and equals sign.
    EXPECT_EQ(AwaitRequest("/plain").body, "z=a%26b%3Dc%20%2B%C3%A9&a=");

    // One binary part switches the whole form to multipart, where values travel unescaped. The
    // quote and the line break in the file name are escaped, since raw they would end the name or
    // the header line.
    form.AddBinaryData("file", body, "we\"ird\r\n.zip");
    Finish(WebRequest::Post(web.Url() + "/parts", form));
    const server::Fields fields = AwaitRequest("/parts").form;
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].value, "a&b=c +é");
    EXPECT_EQ(fields[2].value, body);
    EXPECT_EQ(fields[2].fileName, "we%22ird%0D%0A.zip");
}

TEST_F(WebRequestThreads, ALocalFileHasFinishedAtOnce) {
    // The percent sign is part of the name on disk. A file address finds it both as it stands and
    // escaped, where %25 gives the "%" and %20 the space.
    const std::string path = folder.Write("100%20 sure", "here");
    for (const std::string& address : {path, "file://" + path, "file://" + folder / "100%2520%20sure"}) {
        // No frame runs between loading and reading, so the result has to be there when Load
        // returns.
        EXPECT_EQ(WebRequest::Load(address)->Bytes(), "here");
    }
    EXPECT_THAT(WebRequest::Load(folder / "missing")->Error(), HasSubstr("missing"));
}

// A file of the kernel's states no size and may run on without end; a NUL would cut a path short.
TEST_F(WebRequestThreads, ALocalFileIsCountedAsItIsReadAndAPathWithANulNamesNone) {
    const auto endless = WebRequest::Get("file:///proc/self/pagemap");
    endless->SetBodyLimit(1 << 20);
    endless->Send();
    EXPECT_EQ(endless->Error(), "Reply larger than 1048576 bytes");
    EXPECT_EQ(Logged("Stopped the reply of file:///proc/self/pagemap: it passed its limit of 1048576 bytes"),
              1);

    const std::string path = folder.Write("here", "x");
    // The length of 6 is given because a plain literal would end at the NUL. The file before the
    // NUL exists, so a path cut there would load "x" instead of failing.
    for (const std::string& address :
         {path + std::string("\0/more", 6), "file://" + path + "%00/more", "file://" + path + "%00"}) {
        EXPECT_THAT(WebRequest::Load(address)->Error(), HasSubstr("the path holds a NUL")) << address;
    }
}

TEST_F(WebRequestThreads, ABodyPastItsLimitFailsFromAServerOrADisk) {
    const std::string local = "file://" + folder.Write("local", body);
    for (const std::string& address : {url, local}) {
        // The limit is inclusive: 100001 bytes pass a limit of 100001 and fail at 100000.
        for (const uint64_t limit : {body.size(), body.size() - 1}) {
            // Guards `arrived`, as the sink may be called on another thread.
            std::mutex mutex;
            std::string arrived;
            const auto request = WebRequest::Get(address);
            request->SetBodyLimit(limit);
            request->SetBodySink([&](std::string_view piece) {
                const std::lock_guard lock(mutex);
                arrived += piece;
            });
            const bool whole = limit == body.size();
            EXPECT_EQ(Finish(request)->Error().empty(), whole) << address << ": " << request->Error();
            // With a sink set, the request keeps no body of its own, even on success.
            EXPECT_EQ(request->Bytes(), "");
            // A body over the limit gives the sink nothing, not even the part that would have
            // fitted.
            EXPECT_EQ(arrived, whole ? body : "") << address;
        }
    }
    EXPECT_EQ(Logged(fmt::format("Stopped the reply of {}: it passed its limit of 100000 bytes", url)), 1);
}

TEST_F(WebRequestThreads, ABodyThatRunsOnIsCutOffWhenItPassesItsLimit) {
    const LargeReplies peer([](const std::string&) {
        // 512 MiB with no length announced, ended only by closing, so the limit can work only by
        // counting what comes in.
        return LargeReplies::Body{.repeated = "0,",
                                  .length = uint64_t{512} << 20,
                                  .framing = LargeReplies::Body::Framing::UntilClosed};
    });
    const auto request = WebRequest::Get(peer.Url() + "/reply?sign=secret#part");
    request->SetBodyLimit(1 << 20);
    EXPECT_EQ(Finish(request)->Error(), "Reply larger than 1048576 bytes");
    EXPECT_LT(peer.LargeBytesSent(), uint64_t{64} << 20);  // what the sockets' buffers can hold
    // The log names the address without its query, so the signature in it does not end up there.
    EXPECT_EQ(Logged(peer.Url() + "/reply: it passed its limit of 1048576 bytes"), 1);
    EXPECT_EQ(Logged("secret"), 0);
}

TEST_F(WebRequestThreads, EachFailureIsAnErrorAndNoTimeOut) {
    web.Misbehave("?cut", server::Deliver(Delivery::CutShort));
    web.Misbehave("?escape", [this](server::Response& response) {
        // The redirect points at a file that exists and is full of "x", so following it would show
        // in the bytes checked below.
        response = {.status = 302, .headers = {{"Location", "file://" + folder / "storage/file"}}};
    });
    // A status of 0 stands for requests that ended without a usable answer. The refused redirect
    // counts as one, although the server did reply with 302.
    const std::pair<std::string, int> cases[] = {
        {url + "x", 404},     {server.StorageUrl() + "/..%2Fapp/builtin/settings.json", 404},
        {url + "?cut", 0},    {"http://127.0.0.1:1/", 0},
        {url + "?escape", 0}, {"ftp://127.0.0.1/", 0},
    };
    for (const auto& [address, status] : cases) {
        const auto request = Finish(WebRequest::Get(address));
        EXPECT_THAT(request->Error(), testing::AllOf(Not(IsEmpty()), Not(HasSubstr("timeout")))) << address;
        EXPECT_EQ(request->Status(), status) << address;
        EXPECT_THAT(request->Bytes(), Not(HasSubstr("xxx"))) << address;
    }
    // Sent as it is, the line break would turn one header into two.
    EXPECT_THAT(Http::Fetch({url, {{"A", "1\r\nB: 2"}}}).error, HasSubstr("Malformed"));
}

TEST_F(WebRequestThreads, RefusesASelfSignedServer) {
    // The certificate names the right address, which leaves its unknown signer as the reason for
    // refusal.
    Process openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                     "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", folder / "key", "-out",
                     folder / "cert"});
    ASSERT_EQ(openssl.Wait(), 0) << openssl.Output();
    const server::WebServer secure({0, folder / "cert", folder / "key"});
    EXPECT_THAT(Finish(WebRequest::Get(secure.Url()))->Error(), HasSubstr("certificate"));
    // The handshake fails before anything of the request is sent.
    EXPECT_THAT(secure.Requests(), IsEmpty());
}

TEST_F(WebRequestThreads, ShowsProgressAndGoesOnAfterAPause) {
    web.Misbehave("file", server::Deliver(Delivery::Stalled));
    const auto request = WebRequest::Load(url);
    // Half of 100001 bytes rounds down to 50000, a progress of about 0.499995, so waiting for 0.5
    // could go on without end.
    ASSERT_TRUE(RunUntil([&] { return request->Progress() > 0.499f; }));
    EXPECT_FALSE(request->IsDone());
    // Releases the half held back, and the same request goes on to the full body.
    web.Behave();
    EXPECT_EQ(Finish(request)->Bytes(), body);
}

TEST_F(WebRequestThreads, AStalledTransferFailsWithoutATimeOutOfItsOwn) {
    web.Misbehave("file", server::Deliver(Delivery::Stalled));
    const auto request = WebRequest::Load(url);
    ASSERT_TRUE(RunUntil([&] { return request->Progress() > 0.499f; }));
    // Lets the allowed idle time pass at once, after the transfer has come to a halt. The request
    // itself sets no timeout.
    Time::Skip(Http::kStallSeconds);
    EXPECT_THAT(Finish(request)->Error(), HasSubstr("timeout"));
}

TEST_F(WebRequestThreads, ABlockedThreadGivesUpAtQuit) {
    web.Misbehave("file", server::Deliver(Delivery::Silent));
    auto response = std::async(std::launch::async, [this] { return Http::Fetch({url}); });
    // Makes sure the other thread is already blocked in its fetch when the quit comes; otherwise
    // the abort would not be put to the test.
    AwaitRequest("file");
    Application::Quit();
    EXPECT_EQ(response.get().error, "Request aborted");
}

// Half the body has come and the rest is awaited: that half is on disk beside the file, not in memory.
TEST_F(WebRequestThreads, ADownloadGoesToDiskAsItArrives) {
    web.Misbehave("file", server::Deliver(Delivery::Stalled));
    std::optional<bool> stored;
    ResMgr::Require().DownloadFile(url, folder / "new/copy", [&stored](bool ok) { stored = ok; });
    ASSERT_TRUE(RunUntil([&] { return BytesBeside(folder / "new/copy") >= body.size() / 2; }));
    EXPECT_FALSE(stored.has_value());
    // The final name appears only once the body is complete, so nobody can open half a file there.
    EXPECT_FALSE(Files::IsFile(folder / "new/copy"));
    web.Behave();
    ASSERT_TRUE(RunUntil([&] { return stored.has_value(); }));
    EXPECT_EQ(Files::Read(folder / "new/copy"), body);
}

TEST_F(WebRequestThreads, ADownloadIsTriedTenTimesAndReportsWhetherItWasStored) {
    const auto download = [](const std::string& from, const std::string& to) {
        // Stays empty until the callback runs, which tells "not finished" from "failed". The
        // callback holds a reference to it, so the lambda must not return earlier.
        std::optional<bool> stored;
        ResMgr::Require().DownloadFile(from, to, [&stored](bool ok) { stored = ok; });
        // Game time alone hurries, so that no attempt times out.
        Time::SetScale(100);
        EXPECT_TRUE(RunUntil([&] { return stored.has_value(); }));
        return stored == true;
    };
    // Of the 19 failures the first download uses up ten. The second meets the other nine and
    // succeeds on its last attempt.
    web.Misbehave("file", server::Status(503), 19);
    EXPECT_FALSE(download(url, folder / "new/copy"));
    EXPECT_EQ(web.Requests().size(), 10u);
    EXPECT_TRUE(download(url, folder / "new/copy"));
    EXPECT_EQ(web.Requests().back().Header("pragma"), "no-cache");
    EXPECT_TRUE(download(folder / "new/copy", folder / "again"));
    EXPECT_EQ(Files::Read(folder / "again"), body);
    // "again" is a file, so no folder can be made there: the body arrives, but the download
    // reports false because it cannot be stored.
    EXPECT_FALSE(download(url, folder / "again/below a file"));
    // A cut body is a failure that leaves the file as it was.
    web.Misbehave("file", server::Deliver(Delivery::CutShort), 10);
    // Ten cut replies spoil every attempt of this download.
    EXPECT_FALSE(download(url, folder / "again"));
    EXPECT_EQ(Files::Read(folder / "again"), body);
}

}  // namespace
}  // namespace felt::test
