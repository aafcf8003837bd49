/*
 * Checks file replacement, draft removal, path names and the folder helpers against real temporary
 * folders. A Replacement writes to a draft beside its target and shows only once committed, so the
 * tests count folder entries as well as reading contents, to find drafts left behind. Several
 * tests keep a second folder outside and make sure that links into it are never followed. The
 * encoding test sets the key that encoder and decoder share.
 */
#include "base/Files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/Error.h"
#include "base/FileUtils.h"
#include "support/Paths.h"

namespace felt::test {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Counts direct entries only, but of every kind, so a leftover draft shows up here.
ptrdiff_t EntryCount(const TempFolder& folder) {
    return std::distance(std::filesystem::directory_iterator(folder.Path()), {});
}

TEST(Files, AReplacementShowsOnlyWhenCommitted) {
    const TempFolder folder;
    const std::string path = folder.Write("list", "old");
    {
        // Goes out of scope without a commit. The old content must stay, and the count after the
        // block shows that the draft went with the object.
        Files::Replacement abandoned(path);
        abandoned.Write("half");
        EXPECT_EQ(Files::Read(path), "old");
    }
    EXPECT_EQ(EntryCount(folder), 1);

    Files::Replace(path, "new");
    EXPECT_EQ(Files::Read(path), "new");
    // The path is a regular file, so nothing can be created below it.
    EXPECT_THROW(Files::Replace(path + "/below", "x"), Error);
}

// Every entry below the folder, by its path there; links are not followed.
std::vector<std::string> EntriesBelow(const TempFolder& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        paths.push_back(entry.path().lexically_relative(folder.Path()).string());
    }
    std::ranges::sort(paths);
    return paths;
}

TEST(Files, TheDraftsOfAKilledProcessAreSweptUpWhereverTheyLieInTheFolder) {
    const TempFolder folder;
    const TempFolder outside;
    // _Exit skips destructors, so the three drafts stay on disk as after a kill. EXPECT_EXIT runs
    // this in a child process, and the test itself goes on with what was left.
    const auto dieWhileWriting = [&] {
        Files::Replacement top(folder / "list");
        Files::Replacement below(folder / "a/b/file.apk");
        Files::Replacement elsewhere(outside / "list");
        std::_Exit(0);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::ExitedWithCode(0), "");
    fs::create_directory_symlink(outside.Path(), folder / "a/link");
    // The folders a and a/b, the link, and one draft each for list and file.apk.
    EXPECT_EQ(EntriesBelow(folder).size(), 5u);
    Files::RemoveDrafts(folder.Path());
    EXPECT_THAT(EntriesBelow(folder), testing::ElementsAre("a", "a/b", "a/link"));
    // The draft in the outside folder remains, though a link inside the swept folder leads to it.
    EXPECT_EQ(EntryCount(outside), 1);
}

// Whatever stands where a file is put gives way to it, and nothing outside the folder is touched.
TEST(Files, AReplacementTakesThePlaceOfWhateverStandsAtItsPath) {
    const TempFolder folder;
    const TempFolder outside;
    const std::string kept = outside.Write("kept", "outside");
    const std::string path = folder / "file";
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"an empty folder", [&] { fs::create_directory(path); }},
        {"a folder",
         [&] {
             folder.Write("file/inner/deep", "x");
             fs::create_directory_symlink(outside.Path(), path + "/inner/out");
             fs::create_symlink(kept, path + "/kept");
         }},
        {"a link to a file", [&] { fs::create_symlink(kept, path); }},
        {"a link to a folder", [&] { fs::create_directory_symlink(outside.Path(), path); }},
        {"a dangling link", [&] { fs::create_symlink(folder / "nothing", path); }},
        {"a special file", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    // Each kind is created just before its turn and the path is removed afterwards, since they all
    // use the same name.
    for (const auto& [kind, make] : kinds) {
        make();
        Files::Replace(path, kind);
        // symlink_status looks at the entry itself. With status, a link that still led to a
        // regular file would pass as well.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << kind;
        EXPECT_EQ(Files::Read(path), kind);
        EXPECT_THAT(EntriesBelow(folder), testing::ElementsAre("file")) << kind;
        EXPECT_THAT(EntriesBelow(outside), testing::ElementsAre("kept")) << kind;
        EXPECT_EQ(Files::Read(kept), "outside");
        fs::remove(path);
    }
}

TEST(Files, OnlyPlainNamesBecomePaths) {
    EXPECT_EQ(Files::PathInside("/data", "a..b 你.bytes"), "/data/a..b 你.bytes");
    // Dots within a name are allowed, but a name may not be empty, a step between folders, contain
    // a separator or a zero byte, or reach 256 bytes. The s suffix keeps the text after the zero
    // byte.
    for (const std::string& name :
         {""s, "."s, ".."s, "../x"s, "/x"s, "a\\b"s, "a\0b"s, std::string(256, 'a')}) {
        EXPECT_THROW(Files::PathInside("/data", name), Error) << name;
    }
}

TEST(FileUtils, EncodingXorsAndThenSwapsPairs) {
    FileUtils::SetEncodingKey("0123456789");
    // XOR with zeros yields the key itself, repeated to 01234567890. Swapping each pair gives 10
    // 32 54 76 98, and the eleventh byte has no partner and stays.
    std::string bytes(11, '\0');
    EXPECT_EQ(FileUtils::encodeLuaFile(bytes), "10325476980");
    // This yields zeros again only because encodeLuaFile also changed its argument in place.
    EXPECT_EQ(FileUtils::decodeLuaFile(bytes), std::string(11, '\0'));
}

TEST(FileUtils, CopiesAppendsAndRemovesFolders) {
    const TempFolder folder;
    folder.Write("from/a.txt", "a");
    folder.Write("from/a.txt.meta", "skipped");
    folder.Write("from/deep/empty", "");
    FileUtils::CopyAllFile(folder / "from", folder / "to");
    // The folder is given with a backslash, and the pieces are appended to the copied "a", which
    // gives "abc".
    FileUtils::writeFileStream(folder.Path() + "\\to", "a.txt", {"b", "c"});

    EXPECT_EQ(Files::Read(folder / "to/a.txt"), "abc");
    // The .meta file was not copied, so there is nothing to remove.
    EXPECT_FALSE(FileUtils::removeFile(folder / "to/a.txt.meta"));
    // The MD5 of no bytes at all; an empty file has a digest, whereas a missing one gives an empty
    // string.
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder / "to/deep/empty"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder / "missing"), "");
    EXPECT_ANY_THROW(FileUtils::CopyAllFile(folder / "missing", folder / "to"));

    // clearPath empties the folder but keeps it, while DeleteDir removes the folder as well, so
    // "to" is left, without its subfolder.
    FileUtils::clearPath(folder / "to");
    FileUtils::DeleteDir(folder / "from");
    EXPECT_EQ(FileUtils::GetDirectoryInPath(folder.Path()), std::vector{"to"s});
    EXPECT_EQ(FileUtils::GetDirectoryInPath(folder / "to"), std::vector<std::string>());
}

}  // namespace
}  // namespace felt::test
