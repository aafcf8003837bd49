#include "base/Digest.h"
#include "base/Files.h"
#include "base/Json.h"
#include "resources/GameCfgMgr.h"
#include "support/EngineTest.h"
#include "update/childgames/ChildGameUpdateCfgMgr.h"
#include "update/repair/DamagedBundles.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt::test {
namespace {

// Game 1 is carried; games 2 and 3 share "shared", and game 2 also has "own", which the file spells "Own".
class ChildGameState : public EngineTest {
protected:
    ChildGameState() {
        GameCfgMgr::Instance()->localGameCfg = std::make_shared<LocalGameCfgData>();
        GameCfgMgr::Instance()->resCfg = ResCfg::Parse(R"({
            "groups": [{"sceneName": "Shared", "keys": ["s", "m"]}, {"sceneName": "Own", "keys": ["o", "s"]}],
            "gameGroups": [{"gameID": 1, "isCarry": true, "groups": ["Shared"]},
                           {"gameID": 2, "groups": ["Shared", "Own"]}, {"gameID": 3, "groups": ["Shared"]}],
            "resources": [{"name": "s", "ABName": "shared"}, {"name": "o", "ABName": "Own"},
                          {"name": "m", "ABName": "main"}]})");
        HotUpdateRessMgr::Instance()->verInfo = VerInfo::Parse(R"({"ver": "1.0.0", "files": [
            {"fileName": "shared.bytes", "sha1": "s2", "isCarry": false}, {"fileName": "main.bytes", "sha1": "m2"},
            {"fileName": "own.bytes", "sha1": "o2", "isCarry": false}]})");
    }

    Trace Due(int gameId) const {
        Trace names;
        for (const auto& entry : games.GetUpdateAbInfos(gameId)) names.push_back(entry->fileName);
        return names;
    }

    std::string Stored() const { return Files::Read(folder / "data/1cver.txt"); }

    ChildGameUpdateCfgMgr& games = *ChildGameUpdateCfgMgr::Instance();
};

TEST_F(ChildGameState, OneThatDoesNotReadIsBuiltAnew) {
    EXPECT_FALSE(games.IsNeedUpdate(2));
    folder.Write("data/1cver.txt", R"({"childGames": [{"gameId": 2, "isUpd)");
    games.InitInfo();
    EXPECT_FALSE(games.IsNeedUpdate(1));
    EXPECT_TRUE(games.IsNeedUpdate(2));
    EXPECT_THAT(Due(2), ElementsAre("shared.bytes", "own.bytes"));
    EXPECT_EQ(Stored(), games.childGameInfos->ToString());
}

TEST_F(ChildGameState, AStoredOneFollowsTheConfigurationAndKeepsItsDigests) {
    folder.Write("data/1cver.txt", R"({"childGames": [
        {"gameId": 9, "isUpdate": true},
        {"gameId": 3, "isUpdate": true, "abInfos": [{"fileName": "shared.bytes", "sha1": "s1", "isCarry": false}]},
        {"gameId": 2, "isUpdate": true, "abInfos": [{"fileName": "shared.bytes", "sha1": "s2", "isCarry": false},
                                                    {"fileName": "gone.bytes", "sha1": "g", "isCarry": false}]}]})");
    for (int start = 0; start < 2; ++start) {
        games.InitInfo();
        EXPECT_THAT(Due(2), ElementsAre("own.bytes"));
        EXPECT_THAT(Due(3), ElementsAre("shared.bytes"));
        EXPECT_TRUE(games.childGameInfos->GetGameInfoByID(1)->isUpdate);
        EXPECT_THAT(Stored(), Not(testing::AnyOf(HasSubstr("gone"), HasSubstr(R"("gameId":9)"))));
    }

    games.childGameInfos->UpdateChildGameABInfoDataByName(*games.GetUpdateAbInfos(3).at(0));
    bool done = false;
    games.StartUpdate(3, [&] { done = true; });
    EXPECT_TRUE(done);
}

// Game 2 was updated and holds "shared" as it is on the device; game 3 holds it too but was never updated,
// and "own" of game 2 has never been fetched.
TEST_F(ChildGameState, OnlyABundleThatAnUpdatedGameHoldsAndThatDiffersLosesItsDigest) {
    const std::string bundle = "the shared bundle";
    const std::string sha1 = Digest::Sha1(bundle);
    folder.Write("data/1cver.txt", fmt::format(R"({{"childGames": [
        {{"gameId": 2, "isUpdate": true, "abInfos": [{{"fileName": "shared.bytes", "sha1": "{0}", "isCarry": false}},
                                                    {{"fileName": "own.bytes", "sha1": "", "isCarry": false}}]}},
        {{"gameId": 3, "isUpdate": false, "abInfos": [{{"fileName": "shared.bytes", "sha1": "{0}", "isCarry": false}}]}}]}})",
                                               sha1));
    HotUpdateRessMgr::Instance()->verInfo->GetABDownLoadInfo("shared.bytes")->sha1 = sha1;
    folder.Write("data/shared.bytes", bundle);
    games.InitInfo();
    const std::string before = Stored();

    // As listed, absent by right, or no bundle of any list: no damage, and the state stays as it was.
    for (const char* name : {"shared", "own", "elsewhere", "main", "../data/shared"})
        DamagedBundles::Suspect(name);
    EXPECT_EQ(Stored(), before);
    EXPECT_THAT(Due(2), ElementsAre("own.bytes"));

    folder.Write("data/shared.bytes", "the shared bundle, damaged");
    DamagedBundles::Suspect("shared");
    EXPECT_THAT(Due(2), ElementsAre("shared.bytes", "own.bytes"));
    EXPECT_EQ(Stored(), games.childGameInfos->ToString());
    EXPECT_THAT(Stored(), HasSubstr(sha1));  // game 3 never held it as present
    games.InitInfo();
    EXPECT_THAT(Due(2), ElementsAre("shared.bytes", "own.bytes"));
}

}  // namespace
}  // namespace felt::test
