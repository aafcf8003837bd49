// The real client offered file lists that no game has: far too many entries, or too much in one. Its peak
// memory is compared with that of the same client in a run where the list is a real one; a sanitizer adds to
// both alike. Each run also ends with SIGTERM while the client is busy with the list, and must end soon.

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "resources/CompressHelper.h"
#include "server/VersionRoutes.h"
#include "support/LocalRelease.h"
#include "update/lists/VerInfo.h"

namespace felt::test {
namespace {

using testing::HasSubstr;

// What the client may take beyond a real update, on its way to the 200 MiB that a phone allows it.
constexpr uint64_t kMargin = 128 << 20;
constexpr double kQuitSeconds = 5;

const std::string kRefused = "远程文件解析失败";

std::string ListOf(size_t count, const std::string& entry, const std::string& more = "") {
    std::string text = R"({"verNum": 10001, "ver": "1.0.1", "baleGameID": 0)" + more + R"(, "files": [)";
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += fmt::vformat(entry, fmt::make_format_args(i));
    }
    return text + "]}";
}

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

struct Row {
    const char* name;
    std::function<std::string()> list;
    std::string line;  // what the client logs once the list has been dealt with
};

class HostileFileList : public testing::TestWithParam<Row> {
protected:
    HostileFileList() {
        release.SkipLogo();
        release.Install();
        release.Write("bundles/sample/Stamp.txt", "1.0.1");
        release.Publish("1.0.1", 10001);
        server::AddVersionRoutes(release.server, {.type = 3});
    }

    // The peak once the client has logged `line`; then SIGTERM, which must end it soon and cleanly.
    uint64_t PeakUntil(const std::string& line) {
        // What the address sanitizer keeps of freed memory would count as the list's.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        const auto client = release.Start(
            "", {}, {fmt::format("ASAN_OPTIONS={}:quarantine_size_mb=8", sanitizer ? sanitizer : "")});
        EXPECT_TRUE(client->Await(line)) << client->Output().substr(0, 4096);
        const uint64_t peak = client->PeakMemory();
        const auto asked = std::chrono::steady_clock::now();
        client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(), 0);
        quitSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
        output = client->Output();
        return peak;
    }

    LocalRelease release;
    std::string output;
    double quitSeconds = 0;
};

TEST_P(HostileFileList, StaysWithinItsMemoryAndQuitsWhenAsked) {
    const std::string list = GetParam().list();
    release.web.Misbehave("and/1ver.txt", server::Body(CompressHelper::Encode(list)));
    const uint64_t peak = PeakUntil(GetParam().line);
    const double hostileQuitSeconds = quitSeconds;
    const std::string hostileOutput = output;

    // The device is still on the version that it had, and takes the real list.
    release.web.Behave();
    const uint64_t baseline = PeakUntil("The lobby has its picture");
    quitSeconds = hostileQuitSeconds;
    output = hostileOutput;
    std::cout << fmt::format(
        "{} ({} MiB of text): peak {} MiB, against {} MiB for a real list; quit in {:.2f} s\n",
        GetParam().name, list.size() >> 20, peak >> 20, baseline >> 20, quitSeconds);
    EXPECT_LT(peak, baseline + kMargin);
    EXPECT_LT(quitSeconds, kQuitSeconds);
    if (GetParam().line == kRefused) {
        EXPECT_THAT(output, HasSubstr("more than"));
    }
}

const Row kRows[] = {
    {"AMillionEntries", [] { return ListOf(1'000'000, R"({{"fileName":"{}.bytes"}})"); }, kRefused},
    {"TinyEntriesUpToTheLimit",
     [] { return ListOf(611'000, R"({{"fileName":"a{}.bytes","sha1":"x","length":1}})"); }, kRefused},
    {"CountlessAssets",
     [] {
         return ListOf(1, R"({{"fileName":"a{}.bytes","assets":["")" + Repeated(R"(,"")", 8 << 20) + "]}}");
     },
     kRefused},
    {"APaddedList",
     [] {
         return ListOf(1, R"({{"fileName":"a{}.bytes"}})", R"(, "x": [)" + Repeated("0,", 15 << 20) + "0]");
     },
     kRefused},
    // Killed as the downloads of all those entries are about to be set up.
    {"QuitBeforeAsManyDownloads",
     [] { return ListOf(VerInfo::kMostFiles, R"({{"fileName":"a{}.bytes","sha1":"x","length":1}})"); },
     "检查需要下载的文件个数"},
    {"AsManyAsAListMayHave",
     [] { return ListOf(VerInfo::kMostFiles, R"({{"fileName":"a{}.bytes","sha1":"x","length":1}})"); },
     "a3.bytes 出错"},
};

INSTANTIATE_TEST_SUITE_P(, HostileFileList, testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace felt::test
