/*
 * Builds screens from a small UI package and drives them from Lua, first the toolkit objects
 * themselves and then windows through UIMgr. The fixture writes the package and binds a window
 * class and a click function, so a script can change the screen, click it and look at the outcome
 * within one run. Both tests end by checking the error log, which must be empty in the first and
 * hold one refused window in the second.
 */
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "presentation/UIMgr.h"
#include "script/ScriptTest.h"
#include "script/binding/Class.h"

namespace felt::test {
namespace {

// Names just the package. The component comes from BaseUI, and the script expects it to be "Main".
struct LobbyWindow : BaseUI {
    std::string PackName() const override { return "Lobby"; }
};

class ToolkitScript : public ScriptTest {
protected:
    ToolkitScript() {
        engine::Display::SetSize(200, 100);
        // BtnOk shows on page "one" alone, so switching the controller to "two" must take it away
        // from clicks. Its 50 by 50 size matters to the click positions below.
        folder.Write("app/builtin/Lobby_ui.json", R"({"ui": 1, "components": {"Main": {
            "size": [200, 100], "controllers": {"Page": ["one", "two"]}, "children": [
                {"type": "button", "name": "BtnOk", "size": [50, 50], "controller": "Page", "showOn": ["one"],
                 "children": [{"type": "text", "name": "title"}]},
                {"type": "progress", "name": "progress"}]}}})");
        Bind([](script::ScriptState& state) {
            script::Class<LobbyWindow, BaseUI>(state, "LobbyWindow").Constructors<LobbyWindow()>();
            script::Table(state, "Test").Function("Click", &engine::Input::Click);
        });
    }
};

TEST_F(ToolkitScript, BuildsChangesAndClicksAScreen) {
    // With x set to 100 the button covers 100 to 150, so every click at (120, 20) falls on it.
    // Still, one entry in clicks is right: adding an equal Callback twice counts once, the second
    // click finds the button hidden, and the third comes after Remove, which must match a newly
    // made Callback by function and target. The sampled pixels (10, 10) and (10, 60) are the
    // centres of the 20 by 20 dot and of the image placed at y 50. The timer repeats twice, so a
    // full second still gives 2 ticks.
    Run(R"lua(
        UI.Package.Add("Lobby")
        local main = UI.Package.CreateObject("Lobby", "Main")
        UI.Root.Instance:AddChild(main)
        local ok, payload, clicks = main:GetChild("BtnOk"), {}, {}
        ok.title, ok.data, ok.x = "Play", payload, 100
        ok:GetChild("title").fontSize = 10
        expectEqual({ok.title, ok.position.x, ok:GetChild("title").fontSize}, {"Play", 100, 10})

        local function note(self, context) table.insert(self, context.sender.data) end
        ok.onClick:Add(Callback(note, clicks))
        ok.onClick:Add(Callback(note, clicks))
        Test.Click(Vector2.New(120, 20))
        main:GetController("Page").selectedPage = "two"
        Test.Click(Vector2.New(120, 20))
        main:GetController("Page").selectedIndex = 0
        ok.onClick:Remove(Callback(note, clicks))
        Test.Click(Vector2.New(120, 20))
        assert(#clicks == 1 and clicks[1] == payload)

        local dot, image = UI.Graph.New(), UI.Image.New()
        dot.shape, dot.color, dot.size = UI.Shape.Ellipse, Color.New(1, 0, 0), Vector2.New(20, 20)
        image.texture, image.y, image.size = Texture.New(1, 1), 50, dot.size
        image.texture:SetPixels({Color.New(0, 1, 0)})
        main:AddChild(dot)
        main:AddChild(image)
        local screen = Texture.Decode(Screen.Capture():EncodePng())
        expectEqual({screen.width, screen:GetPixel(10, 10).r, screen:GetPixel(10, 60).g}, {Screen.width, 1, 1})

        local ticks = 0
        UI.Timers.Add(0.1, 2, function() ticks = ticks + 1 end)
        main:GetChild("progress"):TweenValue(80, 0.2)
        Routine.WaitSeconds(1)
        expectEqual({ticks, main:GetChild("progress").value}, {2, 80})

        expectError(function() main:GetChildAt(-1) end, "GetChildAt")
        expectError(function() Texture.New(100000, 1) end, "100000")
        expectError(function() UI.Wrapper.New(nil) end, "no scene object")
        main:Dispose()
        expectError(function() ok.title = "" end, "title")
    )lua");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ToolkitScript, ShowsWindowsByClassOrFactoryAndSeesItsHideListChange) {
    Add<UIMgr>();
    // The hide list is edited in the caller's table: showing B with {"A", "B"} leaves {"A"} at
    // once, since a window must not hide itself, and A is gone two frames later. GetData is
    // compared with ==, so it has to return the very table passed in.
    Run(R"lua(
        UI.Package.Add("Lobby")
        local windows, param, shown = UIMgr.Instance, {}
        windows:ShowWindow("A", LobbyWindow)
        windows:ShowWindow("B", nil, function() return LobbyWindow.New() end, param)
        windows:ShowWindow("Not a window", UI.Component)
        Routine.WaitFrames(6)
        expectEqual(windows:GetAllOpenWindows(), {"A", "B"})
        assert(windows:GetWindow("B"):GetData() == param)

        local hidden = {"A", "B"}
        windows:ShowWindow("B", nil, nil, nil, hidden, false, function(window) shown = window end)
        expectEqual(hidden, {"A"})
        Routine.WaitFrames(2)
        expectEqual(windows:GetAllOpenWindows(), {"B"})
        expectEqual({shown.PackName, shown.ResName, shown.contentPane.width}, {"Lobby", "Main", 200})
    )lua");
    // UI.Component is not a window class, so that call logs an error with the window's name and
    // opens nothing.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Not a window")));
}

}  // namespace
}  // namespace felt::test
