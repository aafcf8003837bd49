/*
 * Checks what reaches a local web server when the tracker reports and when logs are uploaded. The
 * tracking tests call the tracker directly in place of a socket, then wait for the request and
 * examine its query. The upload tests hand over a log path, wait for the result to be logged and
 * open the archive that arrived. DickDataMgr is a single shared instance, so what a test sets on
 * it is seen by each later call in that test.
 */
#include <thread>

#include "base/Digest.h"
#include "base/Files.h"
#include "core/log/FileLog.h"
#include "net/DickDataMgr.h"
#include "net/NetHooks.h"
#include "net/PutLogToSvr.h"
#include "support/Process.h"
#include "support/WebTest.h"

namespace felt::test {
namespace {

using namespace LogFrame;
using testing::MatchesRegex;

// Keeps order and duplicates, so an exact match on the names exposes any extra pair.
Trace Names(const server::Fields& fields) {
    Trace names;
    for (const server::Field& field : fields) names.push_back(field.name);
    return names;
}

class TrackingThreads : public WebTest {
protected:
    TrackingThreads() { NetHooks::routineHost = ResMgr::Instance; }

    // The response comes on another thread, as the socket's does, and at least a millisecond later.
    void Exchange(int32_t main, int32_t sub) {
        // The response is expected under the next sub number: Exchange(1, 2) sends 1/2 and answers
        // with 1/3.
        tracker.SendMessage(main, sub);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The unnamed jthread joins at the end of this statement, so the response has been handled
        // when Exchange returns.
        std::jthread([&] { tracker.OnReceivedMessage(main, sub + 1); });
    }

    DickDataMgr& tracker = *DickDataMgr::Instance();
};

TEST_F(TrackingThreads, NoValueOfAReportCanAddAPair) {
    // Left unescaped, this would add a pair named "admin", and the "#" in the address below would
    // cut off the rest of the query.
    tracker.UserId = "7&admin=1";
    AppConst::PublicIP = "<a href=x&y#z>";
    // The extra text, by contrast, is meant as query text: isPause arrives as a pair of its own,
    // ahead of the timestamp and the sign.
    tracker.SendDickData(663, 99, "&isPause=True");
    const server::Request report = AwaitRequest("clickdata");
    EXPECT_EQ(report.path, "/quorvane/Application/api.qo.php");
    EXPECT_THAT(Names(report.query),
                ElementsAre("m", "a", "type", "device", "uid", "ip", "os", "mode", "nettype", "version",
                            "mtime", "isPause", "timestamp", "sign"));
    EXPECT_EQ(report.Param("uid"), tracker.UserId);
    EXPECT_EQ(report.Param("ip"), AppConst::PublicIP);
    EXPECT_TRUE(RunUntil([&] { return Logged(R"(SendDickData返回=={"flag":1)") == 1; }));
}

TEST_F(TrackingThreads, AStreamReportIsUnsignedAndUsesTheStoredDeviceAndPing) {
    // These values appear in the report as ping=42 and nettype=1.
    NetHooks::lastPing = [] { return NetHooks::LastPing{42, engine::Device::Reachability::CarrierNetwork}; };
    tracker.DeviceUniqueIdentifier = "d";
    tracker.OperatingSystem = "an os";
    tracker.DeviceModel = "m";
    // Sent from another thread, which has ended before the wait begins. The device, system and
    // model have to come from the fields set above.
    std::jthread([this] { tracker.SendStreamRequest(587); });
    EXPECT_THAT(
        AwaitRequest("type=587").target,
        MatchesRegex(".*clickdata&type=587&device=d&uid=0&ip=&os=an%20os&mode=m&nettype=1&version=1.0.0"
                     "&mtime=[0-9]{13}&ping=42"));
    tracker.UserId = "me";
    // A second argument of 0 falls back to the stored user, here "me"; any other, such as 5, is
    // sent as the uid.
    tracker.SendStreamRequest(1, 0);
    tracker.SendStreamRequest(2, 5);
    EXPECT_EQ(AwaitRequest("&type=1").Param("uid"), "me");
    EXPECT_EQ(AwaitRequest("&type=2").Param("uid"), "5");
}

TEST_F(TrackingThreads, ReportsTheTimeFromAWatchedRequestToItsResponse) {
    tracker.DickDataUrl = server.ApiUrl() + "?m=Client&a=clickdata";
    tracker.AddListenerCmd(1, 2, 1, 3, 11, 0);
    // The last argument delays the report by that many seconds: nothing is sent after 2.9, and the
    // report is there after 3.1.
    tracker.AddListenerCmd(5, 2, 5, 3, 55, 3);
    // A response whose request was never sent has nothing to be measured from and leaves no end
    // time.
    tracker.OnReceivedMessage(1, 3);
    EXPECT_EQ(tracker.GetEndTime(1, 3), -1);
    // 9/2 is not watched, so it must not cause a report; the check for no requests below covers it
    // too.
    Exchange(9, 2);
    Exchange(5, 2);
    RunSeconds(2.9);
    EXPECT_EQ(Logged("StreamWebRequest"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Logged("&kind=55&ping=0&timestamp="), 1);

    Exchange(1, 2);
    const server::Request report = AwaitRequest("kind=11");
    const int64_t begin = tracker.GetBeginTime(1, 3), end = tracker.GetEndTime(1, 3);
    // The time reported is exactly the end minus the begin, the same two values the tracker hands
    // out.
    EXPECT_THAT(report.target,
                HasSubstr(fmt::format("&type=200&time={}&begin={}&end={}&", end - begin, begin, end)));
    // Clearing the watched commands also forgets the times taken for them.
    tracker.ClearListenerCmd();
    EXPECT_EQ(tracker.GetBeginTime(1, 3), -1);
}

class LogUploadThreads : public WebTest {
protected:
    void Upload(const std::string& logFile) const {
        PutLogToSvr::PutFileLogThread(logFile, "u7", "1.6.0", server.ApiUrl() + AppConst::UploadLogUrl);
    }
};

TEST_F(LogUploadThreads, OverlappingUploadsEachSendAWholeArchive) {
    FileLog::Init();
    // Has to turn up in the archive, so an upload must include lines that were logged but not yet
    // written out.
    FileLog::WriteFile("still in the buffer");
    folder.Write("data/Log/old/log_0", "from a folder below");
    constexpr int kUploads = 4;
    // Names one file, but the whole folder is packed, with the folders below it. The uploads start
    // without waiting for each other, and none may send an archive another is still writing.
    for (int i = 0; i < kUploads; ++i) Upload(folder / "data/Log/log_0");
    ASSERT_TRUE(RunUntil([&] { return Logged(R"(--->>>to zip upload success:{"flag":1)") == kUploads; }));

    for (const server::Request& upload : web.Requests()) {
        ASSERT_THAT(Names(upload.form),
                    ElementsAre("uid", "version", "md5", "zip_file", "timestamp", "sign"));
        // The name is made of the user, the version and the MD5 of the very bytes sent, so an
        // archive that changed after hashing would not match.
        EXPECT_EQ(upload.form[3].fileName, "u7_1.6.0_" + Digest::Md5(upload.form[3].value) + ".zip");
        Process unzip({"unzip", "-c", folder.Write("got.zip", upload.form[3].value)});
        EXPECT_EQ(unzip.Wait(), 0) << unzip.Output();
        EXPECT_THAT(unzip.Output(), HasSubstr("still in the buffer"));
        EXPECT_THAT(unzip.Output(), HasSubstr("from a folder below"));
    }
    // The archive left on disk must be whole as well, after four uploads that all produced one.
    EXPECT_EQ(Process({"unzip", "-t", folder / "data/Log.zip"}).Wait(), 0);
}

TEST_F(LogUploadThreads, AnEmptyFolderIsSentButAMissingOneIsNot) {
    Upload(folder / "data/Log/log_0");
    ASSERT_TRUE(RunUntil([&] { return Logged("--->>>to zip failed") == 1; }));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("--->>>to zip error:")));

    // Creates only the folder that would hold log_0, not the file.
    Files::CreateFolderFor(folder / "data/Log/log_0");
    Upload(folder / "data/Log/log_0");
    const auto archive =
        engine::ZipReader::Open(folder.Write("got.zip", AwaitRequest("upload").Param("zip_file")));
    // An archive without entries must still open as a valid one.
    ASSERT_NE(archive, nullptr);
    EXPECT_THAT(archive->Names(), IsEmpty());
}

TEST_F(LogUploadThreads, TheOlderUploadIsUnsigned) {
    const std::string file = folder.Write("a.zip", "bytes");
    ResMgr::Require().StartRoutine(PutLogToSvr::PutFileLog(file, "u7", web.Url() + "/old", 3));
    const server::Request upload = AwaitRequest("/old");
    ASSERT_THAT(Names(upload.form), ElementsAre("channel", "logfile"));
    EXPECT_EQ(upload.form[1].fileName, "u7.zip");
    // The server has nothing at this address, so the form is received in full and the upload is
    // still logged as failed.
    EXPECT_TRUE(RunUntil([&] { return Logged("GLIMTEST 上传失败 Error = HTTP status 404") == 1; }));
}

}  // namespace
}  // namespace felt::test
