/*
 * Plays written input lines against a small panel, and checks the clicks, the screenshot and the
 * key that come of them after a counted number of frames.
 */
#include "app/InputPlayer.h"

#include "base/Files.h"
#include "support/UiTest.h"

namespace felt::test {
namespace {

using InputLines = UiTest;

TEST_F(InputLines, AClickWaitsForItsWidgetAndGoesThroughTheHitTest) {
    // Cover comes last and spans 50 by 50 from the corner, so it lies over Covered and takes its
    // click; Btn Ok starts at x 150, clear of it.
    const auto main = Show(R"("visible": false, "children": [
        {"type": "button", "name": "Btn Ok", "position": [150, 0], "size": [20, 20]},
        {"type": "button", "name": "Covered", "size": [20, 20]},
        {"type": "graph", "name": "Cover", "shape": "rect", "color": "#ff0000", "size": [50, 50]}])");
    Trace clicked;
    main->OnClick().Add([&](const auto& context) { clicked.push_back(context->initiator->name); });
    const InputPlayer player(folder.Write(
        "input", "click Btn Ok\nclick Covered\nscreenshot " + folder / "new/a.png" + "\nkey escape"));

    RunFrames(5);
    EXPECT_THAT(clicked, IsEmpty());
    main->visible = true;
    RunFrames(4);
    EXPECT_THAT(clicked, ElementsAre("Btn Ok", "Cover"));
    EXPECT_EQ(engine::Texture::Decode(Files::Read(folder / "new/a.png"))->PixelAt(5, 5), kRed);
    EXPECT_TRUE(engine::Input::WentDown(engine::Input::Key::Escape));
}

}  // namespace
}  // namespace felt::test
