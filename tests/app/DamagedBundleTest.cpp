// The sample, installed and played once, then a bundle in its data folder is cut short, as disk damage or a
// partial restore would leave it. The real client is started again until the game is whole.

#include <gmock/gmock.h>

#include <csignal>
#include <map>

#include "support/LocalRelease.h"

namespace felt::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kWhole = "The lobby has its picture";  // once the sample's first window is complete
constexpr const char* kNoted = "does not open";
const std::string kAnswerThePrompt = std::string("await ") + kNoted + "\nwait 1\nclick BtnUdGX\n";

using FileBytes = std::map<std::string, std::string>;

class DamagedBundle : public testing::Test {
protected:
    DamagedBundle() {
        release.SkipLogo();
        release.Install();
        EXPECT_TRUE(StartUntilWhole());
        clean = DataFiles();
    }

    // Every file of the data folder by its path there, but the logs.
    FileBytes DataFiles() const {
        FileBytes files;
        for (const auto& file : fs::recursive_directory_iterator(release.Path("data"))) {
            const std::string path = fs::relative(file.path(), release.Path("data")).string();
            if (file.is_regular_file() && !path.starts_with("Log/"))
                files[path] = Files::Read(file.path().string());
        }
        return files;
    }

    void CutToAThird(const std::string& fileName) const {
        const std::string path = release.Path("data/" + fileName);
        fs::resize_file(path, fs::file_size(path) / 3);
    }

    // A third into the file is inside an asset: the bundle opens, and that asset fails its checksum.
    void FlipAByteInside(const std::string& fileName) const {
        const std::string path = release.Path("data/" + fileName);
        std::string bytes = Files::Read(path);
        bytes[bytes.size() / 3] ^= 0x5a;
        Files::Replace(path, bytes);
    }

    // True when the game became whole, after which the client is told to quit. Otherwise the client must
    // have quit through the failure prompt.
    bool StartUntilWhole(const std::vector<std::string>& flags = {},
                         const std::string& input = kAnswerThePrompt) {
        const auto client = release.Start(input, flags);
        const bool whole = client->Await(kWhole);
        if (whole) client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(), 0) << client->Output();
        output = client->Output();
        return whole;
    }

    // How many starts it takes until the game is whole.
    int StartsUntilWhole(const std::string& input = kAnswerThePrompt) {
        constexpr int kMostStarts = 4;
        int starts = 1;
        while (!StartUntilWhole({}, input) && starts < kMostStarts) ++starts;
        return starts;
    }

    void ExpectAsClean() const {
        const FileBytes now = DataFiles();
        EXPECT_EQ(now.size(), clean.size());
        for (const auto& [path, bytes] : clean) {
            EXPECT_TRUE(now.contains(path) && now.at(path) == bytes) << path;
        }
    }

    LocalRelease release;
    FileBytes clean;
    std::string output;
};

enum class Damage { Cut, Inside };

struct Row {
    const char* name;
    const char* file;
    Damage damage;
    int starts;  // a script bundle is fetched again at once; an art bundle is met once the game runs
};

class DamagedBundleTable : public DamagedBundle, public testing::WithParamInterface<Row> {};

TEST_P(DamagedBundleTable, IsFetchedAgainFromTheHeldVersion) {
    const Row& row = GetParam();
    row.damage == Damage::Cut ? CutToAThird(row.file) : FlipAByteInside(row.file);
    EXPECT_EQ(StartsUntilWhole(), row.starts) << output;
    ExpectAsClean();
    EXPECT_EQ(release.web.Requests(std::string("/1/10000/1.0.0/and/") + row.file).size(), 1u);
}

const Row kRows[] = {
    {"Scripts", "duruzedeve.bytes", Damage::Cut, 1},
    {"Art", "sample.bytes", Damage::Cut, 2},
    {"ScriptInside", "duruzedeve.bytes", Damage::Inside, 1},
};

INSTANTIATE_TEST_SUITE_P(, DamagedBundleTable, testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The lobby's art fails its checksum: the lobby comes without it, and no prompt stops the player.
TEST_F(DamagedBundle, AnAssetDamagedInsideComesAgainAtTheNextStart) {
    FlipAByteInside("sample.bytes");
    EXPECT_TRUE(StartUntilWhole());
    EXPECT_THAT(output, HasSubstr("bundle sample.bytes is damaged"));
    EXPECT_TRUE(StartUntilWhole());
    ExpectAsClean();
    EXPECT_EQ(release.web.Requests("/1/10000/1.0.0/and/sample.bytes").size(), 1u);
}

TEST_F(DamagedBundle, OfflineThePlayerIsToldAtEachStartUntilAServerAnswers) {
    CutToAThird("duruzedeve.bytes");
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(StartUntilWhole({"--offline"}));
        EXPECT_THAT(output, HasSubstr("bundle duruzedeve.bytes does not open"));
        EXPECT_THAT(output, Not(HasSubstr("no script 'Main.lua'")));
    }
    EXPECT_EQ(release.web.Requests("and/duruzedeve.bytes").size(), 0u);
    EXPECT_TRUE(StartUntilWhole());
    ExpectAsClean();
}

}  // namespace
}  // namespace felt::test
