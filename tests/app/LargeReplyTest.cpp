// The real client against peers that send far more than any reply of its kind holds. Its peak memory is
// compared with that of the same client in a run where nothing is hostile; a sanitizer or an emulator adds
// to both alike.

#include <gmock/gmock.h>

#include <csignal>
#include <iostream>

#include "base/Digest.h"
#include "resources/CompressHelper.h"
#include "support/LargeReplies.h"
#include "support/LocalRelease.h"
#include "update/lists/VerInfo.h"
#include "update/tasks/DownLoadTask.h"

namespace felt::test {
namespace {

using testing::HasSubstr;

constexpr uint64_t kHalfAGibibyte = uint64_t{512} << 20;
constexpr uint64_t kMargin = 64 << 20;
constexpr const char* kLobby = "The lobby has its picture";

// The sample, installed, with one back end of its own.
class LargeReply : public testing::Test {
protected:
    LargeReply() { release.SkipLogo(); }

    // Starts the client, and once it has printed `line`, takes its peak memory and ends it.
    uint64_t PeakUntil(const std::string& line, const std::string& input = "") {
        const auto client = release.Start(input);
        EXPECT_TRUE(client->Await(line)) << client->Output();
        const uint64_t peak = client->PeakMemory();
        client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(), 0) << client->Output();
        output = client->Output();
        return peak;
    }

    static void Report(const std::string& what, uint64_t peak, uint64_t baseline) {
        std::cout << fmt::format("{}: peak {} MiB, against {} MiB when nothing is hostile\n", what,
                                 peak >> 20, baseline >> 20);
    }

    LocalRelease release;
    std::string output;
};

TEST_F(LargeReply, AVersionReplyOfHalfAGibibyteIsCutOffAndTheAppGoesOnWithWhatItHolds) {
    std::atomic<uint64_t> length = 64;
    const LargeReplies peer([&length](const std::string&) {
        return LargeReplies::Body{.start = R"({"version_list":[)", .repeated = "0,", .length = length};
    });
    release.Set("gamecfg.json", "HotterPath", peer.Url() + "/version.php");
    release.Set("gamecfg.json", "SpareHotterPath", peer.Url() + "/spare.php");
    release.Install();

    // A short reply that does not read takes the same way.
    const uint64_t baseline = PeakUntil(kLobby);
    EXPECT_EQ(Count(output, "解析异常：更新失败！！！"), 2);

    length = kHalfAGibibyte;
    const uint64_t peak = PeakUntil(kLobby);
    Report("A version reply of 512 MiB", peak, baseline);
    EXPECT_LT(peak, baseline + kMargin);
    EXPECT_EQ(Count(output, "返回错误！！！verText==null or verText = 空"), 2);
    for (const char* path : {"/version.php", "/spare.php"}) {
        EXPECT_THAT(output,
                    HasSubstr(fmt::format("Stopped the reply of {}{}: it passed its limit of 4194304 bytes",
                                          peer.Url(), path)));
    }
    EXPECT_LT(peer.LargeBytesSent(), 2 * kMargin);
}

TEST_F(LargeReply, ABundleWhoseBodyRunsOnIsCutOffAndComesWholeFromTheSpareStorage) {
    release.Install();
    release.Write("bundles/sample/Stamp.txt", "1.0.1");
    release.Publish("1.0.1", 10001);
    const std::string root = release.Path("storage/1/10001/1.0.1/and/");
    const auto list = VerInfo::Parse(CompressHelper::DecompressBytesLZMA(Files::Read(root + "1ver.txt")));
    const auto entry = list->GetABDownLoadInfo("sample.bytes");
    ASSERT_TRUE(entry);
    const std::string container = Files::Read(root + "sample.bytes");

    // The bundle's body is the real one and then zeros without end; everything else is as it should be.
    const LargeReplies peer([&](const std::string& target) -> std::variant<std::string, LargeReplies::Body> {
        if (target.ends_with("/sample.bytes")) {
            return LargeReplies::Body{
                .start = container, .repeated = std::string(1, '\0'), .length = kHalfAGibibyte};
        }
        const std::string file = release.Path(target.substr(1));
        return Files::IsFile(file) ? Files::Read(file) : "";
    });
    const auto reply = [&](const server::Request&) {
        const Value offer = Value::Map{{"update_type", 3},
                                       {"is_force", 0},
                                       {"version", "1.0.1"},
                                       {"permission", 1},
                                       {"version_num", 10001}};
        const Value addresses = Value::Map{{"ip", "127.0.0.1"},
                                           {"port", release.server.SocketPort()},
                                           {"resource_address", peer.Url() + "/storage"},
                                           {"url_address", release.server.ApiUrl()}};
        return server::Response{
            Json::Write(Value::Map{{"version_list", Value::List{offer}}, {"address_list", addresses}})};
    };
    release.server.OnAction("getVersionUpdateInfo", reply);

    // Five attempts on the main storage, with the prompt after the third; the sixth asks the spare one.
    const uint64_t peak = PeakUntil(kLobby, "click BtnUdGX\n");
    const std::string limit =
        fmt::format("it passed its limit of {} bytes", DownLoadTask::MaxContainerBytes(*entry));
    EXPECT_EQ(Count(output, limit), 5);
    EXPECT_EQ(Count(output, "Reply larger than"), 5);
    EXPECT_EQ(Digest::Sha1(Files::Read(release.Path("data/sample.bytes"))), entry->sha1);

    const uint64_t baseline = PeakUntil(kLobby);
    Report("A body of 512 MiB for a bundle of " + std::to_string(entry->length) + " bytes", peak, baseline);
    EXPECT_LT(peak, baseline + kMargin);
    EXPECT_LT(peer.LargeBytesSent(), 5 * kMargin);
}

}  // namespace
}  // namespace felt::test
