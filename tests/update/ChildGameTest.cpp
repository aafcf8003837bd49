#include "base/Files.h"
#include "base/Json.h"
#include "resources/GameCfgMgr.h"
#include "support/EngineTest.h"
#include "update/childgames/ChildGameUpdateCfgMgr.h"
#include "update/scenes/DamagedBundles.h"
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

TEST_F(ChildGameState, ABundleThatDoesNotOpenIsDueAgainForEveryGameThatHoldsIt) {
    folder.Write("data/1cver.txt", R"({"childGames": [
        {"gameId": 2, "isUpdate": true, "abInfos": [{"fileName": "shared.bytes", "sha1": "s2", "isCarry": false},
                                                    {"fileName": "own.bytes", "sha1": "o2", "isCarry": false}]},
        {"gameId": 3, "isUpdate": true, "abInfos": [{"fileName": "shared.bytes", "sha1": "s2", "isCarry": false}]}]})");
    games.InitInfo();
    EXPECT_FALSE(games.IsNeedUpdate(2));

    DamagedBundles::Unopened("shared");
    EXPECT_THAT(Due(2), ElementsAre("shared.bytes"));
    EXPECT_THAT(Due(3), ElementsAre("shared.bytes"));
    EXPECT_EQ(Stored(), games.childGameInfos->ToString());
    games.InitInfo();
    EXPECT_THAT(Due(3), ElementsAre("shared.bytes"));

    // A bundle that no list names, or one of the main package, leaves the games as they are.
    DamagedBundles::Unopened("elsewhere");
    DamagedBundles::Unopened("main");
    EXPECT_THAT(Due(2), ElementsAre("shared.bytes"));
}

}  // namespace
}  // namespace felt::test
