#include "base/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/Error.h"
#include "base/FileUtils.h"
#include "support/Paths.h"

namespace felt::test {
namespace {

using namespace std::string_literals;

ptrdiff_t EntryCount(const TempFolder& folder) {
    return std::distance(std::filesystem::directory_iterator(folder.Path()), {});
}

TEST(Files, AReplacementShowsOnlyWhenCommitted) {
    const TempFolder folder;
    const std::string path = folder.Write("list", "old");
    {
        Files::Replacement abandoned(path);
        abandoned.Write("half");
        EXPECT_EQ(Files::Read(path), "old");
    }
    EXPECT_EQ(EntryCount(folder), 1);

    Files::Replace(path, "new");
    EXPECT_EQ(Files::Read(path), "new");
    EXPECT_THROW(Files::Replace(path + "/below", "x"), Error);
}

TEST(Files, TheDraftOfAKilledProcessIsSweptUp) {
    const TempFolder folder;
    const auto dieWhileWriting = [&] {
        Files::Replacement file(folder / "list");
        std::_Exit(0);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(EntryCount(folder), 1);
    Files::RemoveDrafts(folder.Path());
    EXPECT_EQ(EntryCount(folder), 0);
}

TEST(Files, OnlyPlainNamesBecomePaths) {
    EXPECT_EQ(Files::PathInside("/data", "a..b 你.bytes"), "/data/a..b 你.bytes");
    for (const std::string& name :
         {""s, "."s, ".."s, "../x"s, "/x"s, "a\\b"s, "a\0b"s, std::string(256, 'a')}) {
        EXPECT_THROW(Files::PathInside("/data", name), Error) << name;
    }
}

TEST(FileUtils, EncodingXorsAndThenSwapsPairs) {
    FileUtils::SetEncodingKey("0123456789");
    std::string bytes(11, '\0');
    EXPECT_EQ(FileUtils::encodeLuaFile(bytes), "10325476980");
    EXPECT_EQ(FileUtils::decodeLuaFile(bytes), std::string(11, '\0'));
}

TEST(FileUtils, CopiesAppendsAndRemovesFolders) {
    const TempFolder folder;
    folder.Write("from/a.txt", "a");
    folder.Write("from/a.txt.meta", "skipped");
    folder.Write("from/deep/empty", "");
    FileUtils::CopyAllFile(folder / "from", folder / "to");
    FileUtils::writeFileStream(folder.Path() + "\\to", "a.txt", {"b", "c"});

    EXPECT_EQ(Files::Read(folder / "to/a.txt"), "abc");
    EXPECT_FALSE(FileUtils::removeFile(folder / "to/a.txt.meta"));
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder / "to/deep/empty"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileUtils::GetMd5HashFromFile(folder / "missing"), "");
    EXPECT_ANY_THROW(FileUtils::CopyAllFile(folder / "missing", folder / "to"));

    FileUtils::clearPath(folder / "to");
    FileUtils::DeleteDir(folder / "from");
    EXPECT_EQ(FileUtils::GetDirectoryInPath(folder.Path()), std::vector{"to"s});
    EXPECT_EQ(FileUtils::GetDirectoryInPath(folder / "to"), std::vector<std::string>());
}

}  // namespace
}  // namespace felt::test
