/*
 * Creates the first scene on a 1024 by 768 display with an empty game configuration, then checks
 * the two zoom factors held in ComUtil.
 */
#include "app/Initialization.h"
#include "app/Wiring.h"
#include "engine/graphics/Display.h"
#include "presentation/effects/EffectUtil.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using EffectZoom = EngineTest;

TEST_F(EffectZoom, ShrinksEffectsOnAScreenThatIsNarrowerThanTheDesign) {
    folder.Write("app/builtin/gamecfg.json", "{}");
    // The size comes before the scene, since the zooms checked below are for this screen.
    engine::Display::SetSize(1024, 768);
    WireFloors();
    Initialization::CreateFirstScene();
    EXPECT_NEAR(ComUtil::EffectZoom, 0.75, 1e-5);
    EXPECT_NEAR(ComUtil::StageZoom, 76.8, 1e-3);
}

}  // namespace
}  // namespace felt::test
