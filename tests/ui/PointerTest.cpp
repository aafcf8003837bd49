/*
 * Sends pointer events to a small scene and checks which widgets hear of them, how a button looks
 * meanwhile and how loud its click is. The fixture's listeners on the button and on its parent
 * write to a shared trace, in the order in which the event reaches them. ClickOk clicks in the
 * middle of the button and takes the trace away, so each call sees only its own click.
 */
#include "support/Sound.h"
#include "support/UiTest.h"
#include "ui/Stage.h"
#include "ui/widgets/Button.h"

namespace felt::test {
namespace {

using namespace ui;
using Kind = engine::Input::PointerEvent::Kind;

class Clicks : public UiTest {
protected:
    void SetUp() override {
        // The button takes the left half of the screen. The cover and the frame lie in front of it
        // over the whole component, but one is invisible and the other not opaque, so clicks pass
        // through both at first.
        main = Show(R"("children": [
            {"type": "button", "name": "ok", "size": [100, 100], "children": [
                {"type": "graph", "name": "face", "fill": true, "shape": "rect"}]},
            {"type": "graph", "name": "cover", "fill": true, "shape": "rect", "visible": false},
            {"name": "frame", "fill": true}])");
        ok = main->RequireChild<Button>("ok");
        for (Widget* widget : std::initializer_list<Widget*>{ok.get(), main.get()}) {
            widget->OnClick().Add([this](const std::shared_ptr<EventContext>& context) {
                // The sender is the widget whose listener runs, the initiator the one that was
                // hit: "Main by face" is a click on the face that has come up to Main.
                trace.push_back(context->sender->name + " by " + context->initiator->name);
            });
        }
    }

    Trace ClickOk() {
        Click("ok");
        return std::exchange(trace, {});
    }

    std::shared_ptr<Component> main;
    std::shared_ptr<Button> ok;
    Trace trace;
};

TEST_F(Clicks, AClickGoesFromTheFrontMostTouchableWidgetUpThroughItsAncestors) {
    EXPECT_THAT(ClickOk(), ElementsAre("ok by face", "Main by face"));
    main->GetChild("cover")->visible = true;
    // The cover is the button's sibling, not its child, so the click goes up to Main without
    // passing the button.
    EXPECT_THAT(ClickOk(), ElementsAre("Main by cover"));
    main->GetChild("cover")->touchable = false;
    EXPECT_THAT(ClickOk(), ElementsAre("ok by face", "Main by face"));
    ok->touchable = false;
    // An untouchable button shuts out its face as well, and Main, which is not opaque, does not
    // catch the click itself.
    EXPECT_THAT(ClickOk(), IsEmpty());
    main->GetChild<Component>("frame")->opaque = true;
    EXPECT_THAT(ClickOk(), ElementsAre("Main by frame"));
    Root().touchable = false;
    EXPECT_THAT(ClickOk(), IsEmpty());
}

TEST_F(Clicks, AButtonLooksPressedWhileThePointerIsHeldOnItAndDraggingOffCancels) {
    engine::Input::Send({Kind::Down, {50, 50}});
    // Held down, the white face darkens to about three quarters: 255 * 0.75 is 191.
    EXPECT_THAT(PixelAt(50, 50), IsAbout({191, 191, 191, 255}));
    engine::Input::Send({Kind::Move, {150, 50}});
    // x = 150 is beyond the button's right edge at 100, so it looks released although the pointer
    // is still down.
    EXPECT_EQ(PixelAt(50, 50), kWhite);
    engine::Input::Send({Kind::Up, {150, 50}});

    // The reverse must not click either: the press begins outside and only the release is on the
    // button.
    engine::Input::Send({Kind::Down, {150, 50}});
    engine::Input::Send({Kind::Up, {50, 50}});

    engine::Input::Send({Kind::Down, {50, 50}});
    // Touch is switched off between press and release; the button must still come up, and without
    // a click.
    Root().touchable = false;
    engine::Input::Send({Kind::Up, {50, 50}});
    EXPECT_FALSE(ok->IsPressed());
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Clicks, AListenerMayFailOrDisposeEverything) {
    ok->OnClick().Add([](const auto&) { throw Error("broken listener"); });
    // Runs although the listener before it has thrown. Both of the test's own references go here,
    // while the event is still on its way.
    ok->OnClick().Add([this](const auto&) {
        ok = nullptr;
        std::exchange(main, nullptr)->Dispose();
    });
    ok->OnClick().Add([this](const auto&) { trace.push_back("too late"); });
    // The fixture's listener ran first. After the disposal neither the last listener nor Main's
    // hears of the click.
    EXPECT_THAT(ClickOk(), ElementsAre("ok by face"));
    EXPECT_THAT(Errors(), ElementsAre("broken listener"));
}

TEST_F(Clicks, TheModalWaitCoversTheScreenAndKeepsThePointerOut) {
    Root().ShowModalWait();
    EXPECT_FALSE(Root().IsModalWaiting()) << "none is configured";

    AddPackage("Common", R"("components": {"Wait": {"type": "graph", "shape": "rect", "color": "#0000ff"}})");
    // The wait is made from the item that this address names; while none was set, ShowModalWait
    // had no effect.
    Stage::modalWaiting = "ui://Common/Wait";
    Root().ShowModalWait();
    EXPECT_EQ(PixelAt(50, 50), kBlue);
    EXPECT_THAT(ClickOk(), IsEmpty());
    Root().CloseModalWait();
    EXPECT_THAT(ClickOk(), Not(IsEmpty()));
}

using ButtonSoundThreads = UiTest;

TEST_F(ButtonSoundThreads, AClickSoundsAtTheStagesVolumeTimesTheButtonsScale) {
    const MixRecorder mix(folder / "mix.raw");
    folder.Write("app/builtin/tap.wav", ToneWav(500, 5));
    Show(R"("children": [{"type": "button", "name": "ok", "fill": true, "sound": "tap"}])");
    Stage::soundVolume = 0.5f;
    Stage::buttonSoundVolumeScale = 0.8f;
    Click("ok");
    double level = 0;
    // The sound takes time to reach the recording, so frames run until the tone is nearly at full
    // level; `level` keeps the last reading for the check below.
    ASSERT_TRUE(RunUntil([&] { return (level = mix.Level(500)) > 0.35; }));
    // Volume 0.5 times scale 0.8 gives 0.4.
    EXPECT_NEAR(level, 0.4, 0.05);
}

}  // namespace
}  // namespace felt::test
