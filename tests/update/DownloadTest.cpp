#include <random>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/SceneMgr.h"
#include "engine/frame/Time.h"
#include "engine/web/Http.h"
#include "resources/CompressHelper.h"
#include "support/LargeReplies.h"
#include "support/WebTest.h"
#include "update/LocalConfig.h"
#include "update/tasks/BundleRunner.h"
#include "update/tasks/DecompressionTask.h"
#include "update/tasks/DownAPKTask.h"

namespace felt::test {
namespace {

class DownloadThreads : public WebTest {
protected:
    DownloadThreads() {
        Add<SceneMgr>();
        LocalConfig().SpareOSSRoot = server.StorageUrl() + "/spare";
        version->version_num = 2;
        version->version = "1.0.1";
        entry->fileName = "a.bytes";
        entry->sha1 = Digest::Sha1("new");
        entry->length = 3;
        folder.Write("data/a.bytes", "old");
    }

    // Whether one attempt brings the bundle.
    static bool Attempt(const std::shared_ptr<BundleTask>& task) {
        task->OnExecute();
        EXPECT_TRUE(RunUntil([&] { return task->IsFinished() || task->IsFailure(); }));
        return task->IsFinished();
    }

    std::string OnDevice() const { return Files::Read(folder / "data/a.bytes"); }

    const std::string container = CompressHelper::Encode("new");
    const DownLoadTask::Version version = std::make_shared<RemotelyVersionInfo::RemotelyInfo>();
    const std::shared_ptr<ABInfo> entry = std::make_shared<ABInfo>();
};

TEST_F(DownloadThreads, TheDigestMayBeOfTheBundleOrOfItsContainerInEitherCase) {
    folder.Write("storage/1/2/1.0.1/and/a.bytes", container);
    const std::pair<std::string, bool> cases[] = {
        {Digest::Sha1("new"), true},     {Text::ToUpper(Digest::Sha1("new")), true},
        {Digest::Sha1(container), true}, {Text::ToUpper(Digest::Sha1(container)), true},
        {Digest::Sha1("old"), false},    {"", false},
    };
    for (const auto& [digest, accepted] : cases) {
        folder.Write("data/a.bytes", "old");
        entry->sha1 = digest;
        EXPECT_EQ(Attempt(std::make_shared<DownLoadTask>(entry, version)), accepted) << digest;
        EXPECT_EQ(OnDevice(), accepted ? "new" : "old") << digest;
    }
}

TEST_F(DownloadThreads, ABodyOrABundleLargerThanTheEntryAllowsForIsCutOffAndFails) {
    std::mt19937 random(7);
    std::string noise(1 << 20, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    ABInfo incompressible;
    incompressible.length = static_cast<int64_t>(noise.size());
    EXPECT_LE(CompressHelper::Encode(noise).size(), DownLoadTask::MaxContainerBytes(incompressible));

    const uint64_t most = DownLoadTask::MaxContainerBytes(*entry);
    for (const uint64_t size : {most, most + 1}) {
        folder.Write("data/a.bytes", "old");
        folder.Write("storage/1/2/1.0.1/and/a.bytes", container + std::string(size - container.size(), 'x'));
        const bool accepted = size == most;
        EXPECT_EQ(Attempt(std::make_shared<DownLoadTask>(entry, version)), accepted) << size;
        EXPECT_EQ(OnDevice(), accepted ? "new" : "old") << size;
    }
    EXPECT_EQ(Logged(fmt::format("it passed its limit of {} bytes", most)), 1);
    EXPECT_EQ(Logged("Reply larger than"), 1);

    // A short body may still decode to far more than any bundle.
    folder.Write("storage/1/2/1.0.1/and/a.bytes", CompressHelper::Encode(std::string(most * 64 + 1, '\0')));
    EXPECT_FALSE(Attempt(std::make_shared<DownLoadTask>(entry, version)));
    EXPECT_EQ(OnDevice(), "old");
    EXPECT_EQ(Logged("the LZMA container is too large"), 1);
}

// Bytes that keep moving never meet the stall rule, so a download has a deadline that its length sets.
TEST_F(DownloadThreads, ABundleThatTricklesFailsOnceItsLengthAllowsNoMoreTime) {
    entry->length = 64 << 10;  // so that every byte or two shows in the task's progress
    const LargeReplies peer([&](const std::string&) {
        return LargeReplies::Body{.start = container,
                                  .repeated = "x",
                                  .length = DownLoadTask::MaxContainerBytes(*entry),
                                  .pauseMilliseconds = 5};
    });
    LocalConfig().OSSROOT = peer.Url() + "/storage";
    const auto task = std::make_shared<DownLoadTask>(entry, version);
    task->OnExecute();

    // A step well inside the stall rule, once the client has seen another byte come.
    constexpr double kStep = engine::Http::kStallSeconds / 10;
    const auto step = [&] {
        const int64_t seen = task->LoadSize();
        ASSERT_TRUE(RunUntil([&] { return task->IsFailure() || task->LoadSize() > seen; }));
        engine::Time::Skip(kStep);
        RunFrames();
    };
    const double deadline = DownLoadTask::MaxSeconds(*entry);
    for (double waited = kStep; waited < deadline - kStep; waited += kStep) {
        step();
        ASSERT_FALSE(task->IsFinished() || task->IsFailure()) << waited;
    }
    for (int more = 0; more < 3 && !task->IsFailure(); ++more) step();
    ASSERT_TRUE(RunUntil([&] { return task->IsFailure(); }));
    EXPECT_EQ(OnDevice(), "old");
    EXPECT_EQ(Logged(fmt::format("it took longer than the {:.0f} s that its length allows", deadline)), 1);
    EXPECT_EQ(Logged("出错:Request timeout"), 1);
}

TEST_F(DownloadThreads, TheSixthAttemptAsksTheSpareStorageAndOnlyItCountsAsArrived) {
    folder.Write("storage/spare/1/2/1.0.1/and/a.bytes", container);
    Trace trace;
    AsynTask::showRetryPrompt = [&](const TaskBase::Action& retry) {
        trace.push_back("prompt");
        retry();
    };
    BundleRunner::Download({entry}, version,
                           {[&](const auto&) { trace.push_back("arrived"); },
                            [&](const auto&, const auto&) { trace.push_back(OnDevice()); },
                            [&] { trace.push_back("finished"); }});
    ASSERT_TRUE(RunUntil([&] { return !trace.empty() && trace.back() == "finished"; }));
    EXPECT_THAT(trace, ElementsAre("old", "old", "old", "prompt", "old", "old", "arrived", "finished"));
    EXPECT_EQ(OnDevice(), "new");
}

TEST_F(DownloadThreads, APackagedBundleThatIsMissingOrCutFailsAndLeavesTheOldFile) {
    const auto task = std::make_shared<DecompressionTask>(entry);
    EXPECT_FALSE(Attempt(task));
    folder.Write("app/packaged/a.bytes", container.substr(0, container.size() - 6));
    EXPECT_FALSE(Attempt(task));
    EXPECT_EQ(OnDevice(), "old");
    folder.Write("app/packaged/a.bytes", container);
    EXPECT_TRUE(Attempt(task));
    EXPECT_EQ(OnDevice(), "new");
}

TEST_F(DownloadThreads, APackageDownloadEndsOnceAndAFailedWriteIsAFailure) {
    folder.Write("storage/1.apk", "package");
    const auto outcomes = [&](const std::string& name, const std::string& saveAs) {
        Trace trace;
        const auto task = std::make_shared<DownAPKTask>(
            server.StorageUrl() + name, folder / saveAs, true, [&] { trace.push_back("finished"); },
            [&](const std::string& taskName, const std::string&) { trace.push_back(taskName); });
        task->OnExecute();
        EXPECT_TRUE(RunUntil([&] { return !task->IsValid(); }));
        RunFrames(3);
        return trace;
    };
    EXPECT_THAT(outcomes("/1.apk", "new/1.apk"), ElementsAre("finished"));
    EXPECT_THAT(outcomes("/2.apk", "new/1.apk"), ElementsAre("下载APK"));
    EXPECT_THAT(outcomes("/1.apk", "new/1.apk/below"), ElementsAre("下载APK"));
    EXPECT_EQ(Files::Read(folder / "new/1.apk"), "package");
}

// A server's error page is no container: the status is what the failure says.
TEST_F(DownloadThreads, AnErrorReplyFailsWithItsStatusWhateverItsPage) {
    folder.Write("storage/1/2/1.0.1/and/a.bytes", container);
    web.Misbehave("a.bytes", [](server::Response& response) {
        response = {"<html><body>" + std::string(4000, '.') + "</body></html>", 404, "text/html"};
    });
    EXPECT_FALSE(Attempt(std::make_shared<DownLoadTask>(entry, version)));
    EXPECT_THAT(Errors(), testing::Contains(HasSubstr("HTTP status 404")));
    EXPECT_THAT(Errors(), testing::Each(Not(HasSubstr("LZMA"))));
    EXPECT_EQ(OnDevice(), "old");
}

// Half the package has come and the rest is awaited: that half is on disk beside the file, not in memory.
TEST_F(DownloadThreads, APackageGoesToDiskAsItArrives) {
    const std::string package(100'000, 'p');
    folder.Write("storage/1.apk", package);
    web.Misbehave("1.apk", server::Deliver(server::Response::Delivery::Stalled));
    bool finished = false;
    const auto task = std::make_shared<DownAPKTask>(
        server.StorageUrl() + "/1.apk", folder / "new/1.apk", true, [&] { finished = true; }, nullptr);
    task->OnExecute();
    ASSERT_TRUE(RunUntil([&] { return BytesBeside(folder / "new/1.apk") >= package.size() / 2; }));
    EXPECT_FALSE(Files::IsFile(folder / "new/1.apk"));
    web.Behave();
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_EQ(Files::Read(folder / "new/1.apk"), package);
}

}  // namespace
}  // namespace felt::test
