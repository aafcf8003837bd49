#include "update/lists/VerInfo.h"

#include "base/Json.h"
#include "base/Text.h"
#include "support/EngineTest.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt::test {
namespace {

using enum UpdateGameType;

std::shared_ptr<VerInfo> List(const std::string& ver, int number, const std::string& files = "") {
    return VerInfo::Parse(fmt::format(R"({{"ver": "{}", "verNum": {}, "files": [{}]}})", ver, number, files));
}

Trace Listed(const ComparisonInfo& comparison) {
    Trace names;
    for (const auto& entry : comparison.needDecompressionList) names.push_back(entry->fileName);
    return names;
}

using FileList = EngineTest;

TEST_F(FileList, IsWrittenWithEveryKeyInOrder) {
    const std::string text =
        R"({"verNum":7,"verName":"1ver","ver":"1.2.3","baleGameID":4,"files":[{"fileName":"a.bytes",)"
        R"("sha1":"AB","length":5000000000,"groupName":"Lobby","isCarry":false,"assets":["x","y"]}]})";
    EXPECT_EQ(VerInfo::Parse(text)->ToString(), text);
}

TEST_F(FileList, DoesNotReadWithAForeignFileNameOrWithoutItsKeys) {
    for (const char* name : {"../a.bytes", "/a.bytes", "b\\a.bytes", "prefs.json", ""})
        EXPECT_THROW(List("1.0.0", 1, Json::Write(Value::Map{{"fileName", name}})), felt::Error) << name;
    for (const char* text : {"", "[]", "{}", R"({"ver": "1.0.0"})", R"({"ver": "1.0.0", "files": [null]})"}) {
        EXPECT_THROW(VerInfo::Parse(text), felt::Error) << text;
    }
}

// The text of a list that has been written before is made partly from what it was, and must not tell.
TEST_F(FileList, IsWrittenAsItIsNowHoweverItChangedSinceTheLastTime) {
    const auto list = List("1.0.0", 1, R"({"fileName": "a.bytes", "sha1": "1", "assets": ["x"]},
        {"fileName": "b.bytes", "sha1": "2"}, {"fileName": "c.bytes", "sha1": "3"})");
    const auto entry = [&](size_t i) { return list->files.at(i); };
    const auto changed = [](std::shared_ptr<ABInfo> ab, auto change) {
        change(*ab);
        return ab;
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"saved", [&] { list->Save(changed(entry(0)->Clone(), [](ABInfo& ab) { ab.sha1 = "9"; })); }},
        {"appended",
         [&] {
             list->Save(changed(std::make_shared<ABInfo>(), [](ABInfo& ab) { ab.fileName = "d.bytes"; }));
         }},
        {"a field", [&] { entry(1)->length = 5; }},
        {"a flag", [&] { entry(1)->isCarry = false; }},
        {"an asset", [&] { entry(0)->assets[0] = "y"; }},
        {"another asset", [&] { entry(0)->assets.push_back("z"); }},
        {"the group", [&] { entry(2)->groupName = "Lobby"; }},
        {"the name", [&] { entry(2)->fileName = "e.bytes"; }},
        {"removed", [&] { list->files.erase(list->files.begin()); }},
        {"swapped", [&] { std::swap(list->files[0], list->files[1]); }},
        {"replaced", [&] { list->files[1] = changed(entry(1)->Clone(), [](ABInfo& ab) { ab.sha1 = "8"; }); }},
        {"the version", [&] { list->verNum = 2; }},
        {"emptied", [&] { list->files.clear(); }},
        {"refilled", [&] { list->files = List("1.0.0", 1, R"({"fileName": "f.bytes"})")->files; }},
    };
    for (const auto& [name, change] : changes) {
        list->ToString();
        change();
        EXPECT_EQ(list->ToString(), Json::WriteRecord(*list)) << name;
    }
}

// What a server sends is counted while it is read, before it is held.
TEST_F(FileList, ThatNoGameCouldNeedDoesNotRead) {
    const auto files = [](size_t count, const std::string& entry) {
        std::string text = R"({"ver": "1.0.0", "files": [)";
        for (size_t i = 0; i < count; ++i)
            text += fmt::format(R"({}{{"fileName": "{}.bytes"{}}})", i ? "," : "", i, entry);
        return text + "]}";
    };
    const std::pair<const char*, std::string> lists[] = {
        {"one file too many", files(VerInfo::kMostFiles + 1, "")},
        {"a file of countless assets",
         files(1, Text::ReplaceAll(R"(, "assets": [""LIST])", "LIST",
                                   Text::ReplaceAll(std::string(3 << 20, ','), ",", R"(,"")")))},
        {"a key that no list has", R"({"ver": "1.0.0", "files": [], "padding": [)" +
                                       Text::ReplaceAll(std::string(3 << 20, ','), ",", "0,") + "0]}"},
    };
    for (const auto& [name, text] : lists) {
        EXPECT_THAT([&] { VerInfo::Parse(text); },
                    testing::ThrowsMessage<felt::Error>(testing::HasSubstr("more than")))
            << name;
    }
    EXPECT_EQ(VerInfo::Parse(files(VerInfo::kMostFiles, ""))->files.size(), VerInfo::kMostFiles);
}

TEST_F(FileList, TheFirstPartThatDiffersDecidesWhichVersionIsNewer) {
    const std::tuple<const char*, const char*, HotUpdateType> cases[] = {
        {"1.2.3", "1.2.3", None},      {"0.0.0", "0.0.1", WholePackage}, {"1.9.9", "2.0.0", WholePackage},
        {"1.2.9", "1.10.0", Optional}, {"1.2.3", "1.2.4.0", Optional},   {"2.0.0", "1.5.0", None},
        {"1.3.0", "1.2.9", None},      {"1.2", "1.0.0", WholePackage},   {"1.x.0", "1.1.0", Optional},
    };
    for (const auto& [held, offered, expected] : cases) {
        EXPECT_EQ(List(held, 1)->CompareTo(*List(offered, 1)), expected) << held << " to " << offered;
    }
}

TEST_F(FileList, ComparisonListsWhatTheDeviceLacks) {
    for (const char* name : {"same", "changed", "moved"})
        folder.Write(fmt::format("data/{}.bytes", name), "");
    const auto local = List("1.0.0", 10, R"(
        {"fileName": "same.bytes", "sha1": "a"}, {"fileName": "changed.bytes", "sha1": "a"},
        {"fileName": "deleted.bytes", "sha1": "a"}, {"fileName": "moved.bytes", "sha1": "a", "isCarry": false})");
    const auto other = List("1.0.1", 11, R"(
        {"fileName": "new.bytes", "sha1": "a", "length": 1572864}, {"fileName": "same.bytes", "sha1": "a"},
        {"fileName": "changed.bytes", "sha1": "b"}, {"fileName": "deleted.bytes", "sha1": "a"},
        {"fileName": "moved.bytes", "sha1": "a"}, {"fileName": "child.bytes", "isCarry": false})");

    EXPECT_THAT(Listed(*VerInfo::ComparisonVer(*local, other.get(), false)), IsEmpty());
    HotUpdateRessMgr::Instance()->updateGameType = Silent;
    const auto remote = VerInfo::ComparisonVer(*local, other.get(), false);
    EXPECT_EQ(remote->flag, Silent);
    EXPECT_THAT(Listed(*remote), ElementsAre("new.bytes", "changed.bytes", "deleted.bytes", "moved.bytes"));
    EXPECT_EQ(remote->SizeString(), "1.50MB");

    EXPECT_EQ(Listed(*VerInfo::ComparisonVer(*List("0.0.0", 0), other.get(), false)).size(), 6u);
    EXPECT_EQ(Listed(*VerInfo::ComparisonVer(*local, other.get(), true)).size(), 6u);
    EXPECT_EQ(VerInfo::ComparisonVer(*other, local.get(), true)->flag, None);
    EXPECT_EQ(VerInfo::ComparisonVer(*local, nullptr, true)->flag, None);
}

}  // namespace
}  // namespace felt::test
