/*
 * Captures the display with a ServerTest shown and again with it disabled, and compares pixels on
 * either side of its edge.
 */
#include "net/session/ServerTest.h"

#include "base/Files.h"
#include "engine/graphics/Display.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using DebugButton = EngineTest;

TEST_F(DebugButton, CoversTheTopLeftCornerWhileEnabled) {
    const auto button = Add<ServerTest>();
    const auto screen = engine::Display::Capture();
    Files::Replace(ScreenshotPath("server-test.png"), screen->EncodePng());
    // Just outside the button, this pixel supplies the background for both comparisons.
    const auto background = screen->PixelAt(101, 101);
    EXPECT_NE(screen->PixelAt(98, 98), background);

    button->SetEnabled(false);
    EXPECT_EQ(engine::Display::Capture()->PixelAt(98, 98), background);
}

}  // namespace
}  // namespace felt::test
