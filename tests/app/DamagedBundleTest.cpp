// The sample, installed and played once, then a file of its data folder is damaged, as a failing disk, a
// foreign writer or a partial restore would leave it. The real client is started again until the folder is
// whole.

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>
#include <map>

#include "support/LocalRelease.h"

namespace felt::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kWhole = "The lobby has its picture";  // once the sample's first window is complete
constexpr const char* kNoted = "it is fetched again when a server answers";
const std::string kAnswerThePrompt = "click BtnUdGX\n";  // the failure prompt's button quits
constexpr double kPatience = 60;
constexpr double kSettling = 8;  // for a start that noted damage to come to the lobby, if it can

using FileBytes = std::map<std::string, std::string>;

enum class Damage { Cut, Inside, Renamed, Emptied, Missing, EmptyFolder, Folder, Link, Special };

// Bytes of a ZIP archive, read as little-endian as the format has them.
uint32_t ZipNumber(const std::string& bytes, size_t at, int size) {
    uint32_t number = 0;
    for (int i = size; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes.at(at + i));
    return number;
}

class DamagedBundle : public testing::Test {
protected:
    DamagedBundle() {
        release.SkipLogo();
        release.Write("scripts/Spare.lua", "-- Nothing asks for this script.\nreturn {}\n");
        release.Install();
        EXPECT_EQ(StartOnce(), "lobby");
        clean = DataFiles();
        Files::Replace(Outside("kept.txt"), "outside the data folder");
    }

    std::string Data(const std::string& name) const { return release.Path("data/" + name); }
    std::string Outside(const std::string& name) const { return release.Path("outside/" + name); }

    // Every entry of the data folder by its path there, but the logs: a file's bytes, or what else it is.
    FileBytes DataFiles() const {
        FileBytes files;
        for (const auto& file : fs::recursive_directory_iterator(Data(""))) {
            const std::string path = file.path().lexically_relative(Data("")).string();
            if (path == "Log" || path.starts_with("Log/")) continue;
            if (file.is_symlink()) {
                files[path] = "a link";
            } else if (file.is_regular_file()) {
                files[path] = Files::Read(file.path().string());
            } else {
                files[path] = file.is_directory() ? "a folder" : "a special file";
            }
        }
        return files;
    }

    void Harm(const std::string& fileName, Damage damage) const {
        const std::string path = Data(fileName);
        std::string bytes = Files::Read(path);
        switch (damage) {
            case Damage::Cut:
                return fs::resize_file(path, bytes.size() / 3);
            case Damage::Inside:
                bytes[bytes.size() / 3] ^= 0x5a;
                break;
            case Damage::Renamed: {
                // The first byte of the first name in the central directory, which the end record points to.
                const size_t end = bytes.rfind(std::string("PK\5\6", 4));
                const size_t name = ZipNumber(bytes, end + 16, 4) + 46;
                bytes.at(name) = bytes.at(name) == 'x' ? 'y' : 'x';
                break;
            }
            case Damage::Emptied:
                bytes.clear();
                break;
            case Damage::Missing:
                return void(fs::remove(path));
            case Damage::EmptyFolder:
                fs::remove(path);
                return void(fs::create_directory(path));
            case Damage::Folder:
                fs::remove(path);
                Files::Replace(path + "/inner.txt", "in a folder where a bundle belongs");
                return fs::create_directory_symlink(Outside(""), path + "/outside");
            case Damage::Link:
                fs::remove(path);
                return fs::create_symlink(Outside("kept.txt"), path);
            case Damage::Special:
                fs::remove(path);
                return void(mkfifo(path.c_str(), 0600));
        }
        Files::Replace(path, bytes);
    }

    // Flips a byte in the stored data of one archive entry.
    void HarmEntry(const std::string& fileName, const std::string& entry) const {
        std::string bytes = Files::Read(Data(fileName));
        const size_t header = bytes.find(std::string("PK\3\4", 4));
        size_t at = header;
        while (bytes.compare(at + 30, entry.size(), entry) != 0)
            at = bytes.find(std::string("PK\3\4", 4), at + 4);
        bytes.at(at + 30 + entry.size() + ZipNumber(bytes, at + 28, 2)) ^= 0x5a;
        Files::Replace(Data(fileName), bytes);
    }

    // One start, until the lobby is complete, the client quits through the failure prompt, or it has noted
    // damage and settles without the lobby; then the client is told to quit. Says which the player saw.
    std::string StartOnce(const std::vector<std::string>& flags = {}) {
        const auto client = release.Start(kAnswerThePrompt, flags);
        std::string seen = client->AwaitAny({kWhole, kNoted}, kPatience);
        if (seen == kNoted) seen = client->AwaitAny({kWhole}, kSettling);
        const bool prompted = seen.empty() && client->HasEnded();
        client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(), 0) << client->Output();
        output = client->Output();
        return seen == kWhole ? "lobby" : prompted ? "prompt" : "loading";
    }

    // What the player saw at each start until every file of the data folder is as it was.
    std::string StartsUntilWhole(const std::vector<std::string>& flags = {}) {
        constexpr int kMostStarts = 4;
        std::string seen;
        for (int start = 0; start < kMostStarts && (seen.empty() || DataFiles() != clean); ++start) {
            seen += (seen.empty() ? "" : ", ") + StartOnce(flags);
        }
        return seen;
    }

    void ExpectAsClean() const {
        const FileBytes now = DataFiles();
        EXPECT_EQ(now.size(), clean.size());
        for (const auto& [path, bytes] : clean) {
            EXPECT_TRUE(now.contains(path) && now.at(path) == bytes) << path;
        }
        // Removing what stood in a file's place never reaches past the data folder.
        EXPECT_EQ(Files::Read(Outside("kept.txt")), "outside the data folder");
    }

    LocalRelease release;
    FileBytes clean;
    std::string output;
};

struct Row {
    const char* name;
    const char* file;
    Damage damage;
    const char* seen;  // at each start until the data folder is whole again
};

class DamagedBundleTable : public DamagedBundle, public testing::WithParamInterface<Row> {};

// A script bundle is fetched again in the same start, since the game cannot start without it; an art bundle
// is noted when the game asks for it and fetched at the next start; the list is read before anything else.
TEST_P(DamagedBundleTable, IsRepairedFromTheHeldVersion) {
    const Row& row = GetParam();
    Harm(row.file, row.damage);
    EXPECT_EQ(StartsUntilWhole(), row.seen) << output;
    ExpectAsClean();
    EXPECT_LE(release.web.Requests(std::string("/1/10000/1.0.0/and/") + row.file).size(), 1u);
}

const Row kRows[] = {
    {"ScriptsCut", "duruzedeve.bytes", Damage::Cut, "lobby"},
    {"ScriptsInside", "duruzedeve.bytes", Damage::Inside, "lobby"},
    {"ScriptsRenamed", "duruzedeve.bytes", Damage::Renamed, "lobby"},
    {"ScriptsEmptied", "duruzedeve.bytes", Damage::Emptied, "lobby"},
    {"ScriptsMissing", "duruzedeve.bytes", Damage::Missing, "lobby"},
    {"ScriptsEmptyFolder", "duruzedeve.bytes", Damage::EmptyFolder, "lobby"},
    {"ScriptsFolder", "duruzedeve.bytes", Damage::Folder, "lobby"},
    {"ScriptsLink", "duruzedeve.bytes", Damage::Link, "lobby"},
    {"ScriptsSpecial", "duruzedeve.bytes", Damage::Special, "lobby"},
    {"BindingRenamed", "bindingscripts.bytes", Damage::Renamed, "prompt, lobby"},
    {"ArtCut", "sample.bytes", Damage::Cut, "loading, lobby"},
    {"ArtInside", "sample.bytes", Damage::Inside, "lobby, lobby"},
    {"ArtRenamed", "sample.bytes", Damage::Renamed, "lobby, lobby"},
    {"ArtEmptied", "sample.bytes", Damage::Emptied, "loading, lobby"},
    {"ArtMissing", "sample.bytes", Damage::Missing, "lobby"},
    {"ArtEmptyFolder", "sample.bytes", Damage::EmptyFolder, "lobby"},
    {"ArtFolder", "sample.bytes", Damage::Folder, "lobby"},
    {"ArtLink", "sample.bytes", Damage::Link, "loading, lobby"},
    {"ArtSpecial", "sample.bytes", Damage::Special, "lobby"},
    {"SoundRenamed", "sound.bytes", Damage::Renamed, "lobby, lobby"},
    {"ListCut", "1ver.txt", Damage::Cut, "lobby"},
    {"ListEmptied", "1ver.txt", Damage::Emptied, "lobby"},
    {"ListFolder", "1ver.txt", Damage::Folder, "lobby"},
    {"ListLink", "1ver.txt", Damage::Link, "lobby"},
};

INSTANTIATE_TEST_SUITE_P(, DamagedBundleTable, testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DamagedBundle, OfflineThePlayerIsToldAtEachStartUntilAServerAnswers) {
    Harm("duruzedeve.bytes", Damage::Cut);
    EXPECT_EQ(StartOnce({"--offline"}), "prompt");
    EXPECT_EQ(StartOnce({"--offline"}), "prompt") << output;
    EXPECT_THAT(output, HasSubstr("bundle duruzedeve.bytes is damaged"));
    EXPECT_THAT(output, Not(HasSubstr("no script 'Main.lua'")));
    EXPECT_EQ(release.web.Requests("and/duruzedeve.bytes").size(), 0u);
    EXPECT_EQ(StartsUntilWhole(), "lobby");
    ExpectAsClean();
}

// Offline, a damaged script that the start does not need: the game starts, and the next start with a server
// repairs the bundle.
TEST_F(DamagedBundle, OfflineADamagedScriptThatTheStartDoesNotNeedStopsNothing) {
    HarmEntry("duruzedeve.bytes", "Spare.lua");
    EXPECT_EQ(StartOnce({"--offline"}), "lobby") << output;
    EXPECT_THAT(output, HasSubstr("bundle duruzedeve.bytes is damaged"));
    EXPECT_EQ(StartsUntilWhole(), "lobby");
    ExpectAsClean();
}

}  // namespace
}  // namespace felt::test
