/*
 * Builds radar charts and particle effects, wraps them for the UI and checks both their data and
 * their pixels. The helpers put a wrapped object in the middle of a 480 by 480 screen and save
 * what is drawn. Frames have to run before particles appear, so the effect test alternates between
 * playing, running time and looking.
 */
#include "presentation/effects/EffectUtil.h"

#include "engine/graphics/Display.h"
#include "engine/render/MeshFilter.h"
#include "presentation/PrefabComponents.h"
#include "support/EngineTest.h"
#include "support/TableAssets.h"
#include "ui/Root.h"
#include "ui/widgets/Graph.h"

namespace felt::test {
namespace {

using namespace engine;

class EffectUtilTest : public EngineTest {
protected:
    EffectUtilTest() {
        CacheTableAssets(folder);
        Display::SetSize(480, 480);
    }

    // In the middle of the screen.
    static void Show(const std::shared_ptr<ui::Wrapper>& wrapper) {
        const auto graph = std::make_shared<ui::Graph>();
        graph->SetSize(Display::Size());
        graph->SetNativeObject(wrapper);
        ui::Root::Instance()->AddChild(graph);
    }

    static std::shared_ptr<Texture> Photograph(const std::string& fileName) {
        const auto picture = Display::Capture();
        Files::Replace(ScreenshotPath(fileName), picture->EncodePng());
        return picture;
    }
};

TEST_F(EffectUtilTest, ARadarHasASpokeForEachValue) {
    std::vector<double> values{250, 50, 0};
    const auto radar = ComUtil::GetMeshObj(values, 10, {1, 0, 0, 1});
    const auto filter = radar->GetComponent<MeshFilter>();
    // A value is a percentage of the radius, held between 5 and 100, and the spokes stand 360 / 3
    // = 120 degrees apart. So 250 gives length 10, 50 gives 5 and 0 gives 0.5.
    const Vec3 expected[] = {{0, 0, 0}, {10, 0, 0}, {-2.5, 4.3301, 0}, {-0.25, -0.433, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(glm::distance(filter->SharedMesh()->vertices.at(i), expected[i]), 1e-3);
    }
    EXPECT_THAT(filter->SharedMesh()->triangles, ElementsAre(0, 2, 1, 0, 3, 2, 0, 1, 3));
    // The lower limit is written back into the caller's values, but the upper one is not.
    EXPECT_THAT(values, ElementsAre(250, 50, 5));

    values = {90, 100, 55, 80, 45, 70, 60};
    // Passing the earlier radar rebuilds its mesh in place, so `filter` stays valid.
    EXPECT_EQ(ComUtil::GetMeshObj(values, 200, {0, 1, 1, 1}, radar), radar);
    const Vec3 spoke = filter->SharedMesh()->vertices[2];
    // The step is a whole number of degrees: 360 / 7 gives 51, not 51.43.
    EXPECT_NEAR(glm::degrees(std::atan2(spoke.y, spoke.x)), 51, 1e-3);
    Show(ComUtil::WrapForUi(radar));
    // This point is 100 pixels right of the centre and 110 above it, about 149 away and so inside
    // the chart.
    EXPECT_EQ(Photograph("radar.png")->PixelAt(340, 130), (Pixel{0, 255, 255, 255}));

    values = {1, 2};
    // Fewer than three values enclose no area: an object still comes back, but without a mesh.
    EXPECT_EQ(ComUtil::GetMeshObj(values, 10, {})->GetComponent<MeshFilter>()->SharedMesh(), nullptr);
    EXPECT_EQ(Logged("创建 mesh 失败 传入的参数小于3"), 1);
}

TEST_F(EffectUtilTest, AnEffectIsZoomedShownAndPlayedAgain) {
    EXPECT_EQ(ComUtil::GetEffectWrapperObj("Missing"), nullptr);
    EXPECT_EQ(ComUtil::GetResourceWrapperObj("Missing"), nullptr);
    // Having no effect to play must be harmless.
    ComUtil::PlayParticles(nullptr, true);

    // The zoom is shared state and is read when the effect is made, so it has to be set first.
    ComUtil::EffectZoom = 0.75f;
    const auto wrapper = ComUtil::GetEffectWrapperObj("Sparkle");
    const auto effect = wrapper->Target();
    EXPECT_EQ(effect->GetTransform().localScale, Vec3(0.75f));
    EXPECT_EQ(effect->layer, kUiLayer);
    Show(wrapper);
    RunSeconds(0.6);
    const auto picture = Photograph("sparkle.png");
    EXPECT_GT(std::ranges::count_if(picture->Pixels(), [](Pixel pixel) { return pixel.r > 200; }), 300);

    // Two more seconds let the effect run out, so the next call has to start it afresh.
    RunSeconds(2);
    const auto system = ComUtil::GetParticleSystems(effect).at(0);
    EXPECT_FALSE(system->IsPlaying());
    ComUtil::PlayParticles(effect, false);
    RunFrames();
    ComUtil::StopParticles(effect, false);
    const int count = system->ParticleCount();
    RunFrames(5);
    EXPECT_GT(count, 0);
    // Stopping must neither clear the particles on screen nor let their number change during the
    // next five frames.
    EXPECT_EQ(system->ParticleCount(), count);
}

TEST_F(EffectUtilTest, APrefabCanCarryThisFloorsComponents) {
    // The component types must be registered before the prefab that names them is loaded.
    RegisterPrefabComponents();
    folder.Write("app/builtin/fx/Win.prefab", R"({"name": "Win", "components": [
        {"type": "TextGraphic", "text": "WIN", "fontSize": 90, "size": [300, 150]},
        {"type": "GradientColor", "firstColor": [1, 0, 0, 1], "secondColor": [1, 0, 0, 1]},
        {"type": "ParticleScaler", "particleScale": 2},
        {"type": "RWModifyMeshRender", "sortingOrder": 7}]})");
    const auto wrapper = ComUtil::GetResourceWrapperObj("fx/Win");
    Show(wrapper);
    RunFrames();
    EXPECT_EQ(wrapper->Target()->GetComponent<Renderer>()->sortingOrder, 7);
    const auto picture = Display::Capture();
    // Pure red can come only from the gradient, since the text itself asks for no colour.
    EXPECT_GT(std::ranges::count(picture->Pixels(), Pixel{255, 0, 0, 255}), 300);
}

}  // namespace
}  // namespace felt::test
