/*
 * Runs Lua files against real window, scene and mode managers and a small UI package, with the
 * checks mostly in the scripts. The C++ side only sets up the managers, hands scripts a click
 * function, and in some tests checks the error log.
 */
#include "core/GameMode.h"
#include "core/SceneMgr.h"
#include "presentation/UIMgr.h"
#include "script/ScriptTest.h"
#include "support/UiTest.h"

namespace felt::test {
namespace {

class ScriptBacked : public ScriptTest {
protected:
    ScriptBacked() {
        Add<GameMode>();
        Add<SceneMgr>();
        Add<UIMgr>()->Init(400, 200);
        InterchangeableEventListenerMgr::uiBus = UIMgr::Instance;
        // The description must be on disk before Package::Add asks for the package by name.
        folder.Write("app/builtin/Lobby_ui.json", R"({"ui": 1, "components": {
            "Main": {"size": [400, 200], "controllers": {"Page": ["a"]}, "children": [
                {"type": "text", "name": "Title", "position": [0, 50], "size": [100, 30]},
                {"type": "button", "name": "BtnClose", "size": [20, 20]}]}}})");
        ui::Package::Add("Lobby");
        Set("click", std::function(UiTest::Click));
    }
};

TEST_F(ScriptBacked, Windows) {
    RunFile("backed/Windows.lua");
}

TEST_F(ScriptBacked, WindowsLeaveNothingBehind) {
    RunFile("backed/WindowLeaks.lua");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ScriptBacked, Scenes) {
    RunFile("backed/Scenes.lua");
    // The script provokes one failing task on purpose; a second error would fail the test.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("任务错误")));
}

TEST_F(ScriptBacked, StatesModesTasksAndTags) {
    RunFile("backed/Others.lua");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ScriptBacked, CoreUtilities) {
    RunFile("core/Utilities.lua");
}

}  // namespace
}  // namespace felt::test
