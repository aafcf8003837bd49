/*
 * Renders small scenes through the main camera and compares single pixels of the captured picture.
 * The fixture sets a display of 100 by 100, so a point (x, y) in the world appears at (50 + 10x,
 * 50 - 10y) while the camera stands at its usual place. Scene changes show in the next capture
 * without a frame being run; only particles and trails need frames to move.
 */
#include "engine/graphics/Display.h"
#include "engine/graphics/MemoryCanvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Embedding.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace felt::test {
namespace {

using namespace engine;

// Ten pixels to the unit, with the origin at (50, 50).
class RenderTest : public EngineTest {
protected:
    RenderTest() { Display::SetSize(100, 100); }

    // Captures the whole picture anew on each call, so two calls may see different states of the
    // scene.
    static Pixel At(int x, int y) { return Display::Capture()->PixelAt(x, y); }

    // Two units wide, facing the viewer.
    static std::shared_ptr<MeshRenderer> Square(Pixel color, float z = 0) {
        const auto renderer = Add<MeshRenderer>();
        const auto mesh = renderer->Owner().AddComponent<MeshFilter>()->OwnMesh();
        // Seen from the camera, which looks along +z, the corners run clockwise, and that is the
        // side that counts as the front.
        mesh->vertices = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
        mesh->triangles = {0, 1, 2, 2, 3, 0};
        renderer->GetMaterial()->color = color.ToColor();
        renderer->GetTransform().localPosition.z = z;
        return renderer;
    }
};

TEST_F(RenderTest, SortingOrderComesBeforeDepthAndBacksAreCulled) {
    // A smaller z is nearer to the camera, so red covers green until the sorting order overrules
    // the depth.
    const auto near = Square(kRed, -1), far = Square(kGreen, 1);
    EXPECT_EQ(At(50, 50), kRed);
    far->sortingOrder = 1;
    EXPECT_EQ(At(50, 50), kGreen);
    EXPECT_EQ(SceneDrawing::Pick({50, 50}, nullptr, [](Renderer&) { return true; }), far);

    far->GetTransform().localScale.x = -1;
    EXPECT_EQ(At(50, 50), kGreen) << "a mirror image keeps its front";
    // Now the back faces the viewer, so the square is neither drawn nor hit, and red shows
    // although it has the lower sorting order.
    far->GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(At(50, 50), kRed);
    EXPECT_FALSE(far->HitTest({50, 50}));
    near->SetEnabled(false);
    EXPECT_EQ(At(50, 50), kBlack);
}

TEST_F(RenderTest, AMeshIsDrawnFarToNearAndSurvivesBadData) {
    const auto renderer = Square(kWhite);
    renderer->GetMaterial()->mainTexture = std::make_shared<Texture>(2, 1, std::vector{kRed, kGreen});
    Mesh& mesh = *renderer->Owner().GetComponent<MeshFilter>()->OwnMesh();
    mesh.vertices = {{0, 2, -1}, {2, -2, -1}, {-2, -2, -1}, {0, 2, 1}, {2, -2, 1}, {-2, -2, 1}, {NAN, 0, 0}};
    // Only the near triangle, vertices 0 to 2, has texture coordinates, and they point at the
    // green end. It is listed before the far one, so drawing in list order would leave the far one
    // on top.
    mesh.uv.assign(3, {1, 0});
    // After two good triangles come one with the NaN vertex, one with index 7 where 6 is the last,
    // one with a negative index, and a leftover index that fills no triangle.
    mesh.triangles = {0, 1, 2, 3, 4, 5, 0, 1, 6, 0, 1, 7, -1, 0, 1, 2};
    EXPECT_EQ(At(50, 50), kGreen);
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.normals[3], Vec3(0, 0, -1));
}

TEST_F(RenderTest, TheCameraPlacesAnUprightSprite) {
    const auto renderer = Add<SpriteRenderer>();
    renderer->sprite = Sprite::Over(std::make_shared<Texture>(1, 2, std::vector{kRed, kGreen}));
    renderer->GetTransform().localScale = Vec3(200);
    const auto camera = Camera::Main();
    camera->GetTransform().localPosition.x = 2;
    // Moving the camera 2 units right shifts the sprite 20 pixels left. The samples lie near its
    // top and bottom, away from the middle, where filtering mixes the two colours.
    EXPECT_EQ(At(30, 32), kRed);
    EXPECT_EQ(At(30, 68), kGreen);
    EXPECT_EQ(At(50, 50), kBlack);
    // x is 50 + (0 - 2) * 10 = 30 and y is 50 - 10 = 40. The z of 10 is the distance from the
    // camera, which the way back needs to find the same point.
    EXPECT_EQ(camera->WorldToScreenPoint({0, 1, 0}), Vec3(30, 40, 10));
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint({30, 40, 10}), Vec3(0, 1, 0)), 1e-4);
}

TEST_F(RenderTest, AnEmbeddedObjectLeavesTheCameraAndIsHitWhereItIsShown) {
    const auto root = SceneObject::Create("Root");
    const auto square = Square(kRed);
    square->GetTransform().SetParent(&root->GetTransform());
    // glm takes the numbers column by column: 5 pixels to the unit, y turned downwards, and the
    // origin at (10, 20).
    std::optional place = Mat4(5, 0, 0, 0, 0, -5, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1);
    const auto embedding = root->AddComponent<Embedding>([&place] { return place; });
    EXPECT_EQ(At(50, 50), kBlack);

    MemoryCanvas canvas(100, 100);
    SceneDrawing::Draw(canvas, *root, *place);
    EXPECT_EQ(std::move(canvas).ToTexture()->PixelAt(10, 20), kRed);
    EXPECT_TRUE(square->HitTest({10, 20}));
    EXPECT_FALSE(square->HitTest({50, 50}));
    // The embedding asks for its place through the lambda, which refers to this variable; without
    // a place the object cannot be hit.
    place.reset();
    EXPECT_FALSE(square->HitTest({10, 20}));

    embedding->Destroy();
    EXPECT_EQ(At(50, 50), kRed);
}

TEST_F(RenderTest, ParticlesFlyLiveOutTheirTimeAndScaleOnce) {
    const auto outer = Add<ParticleSystem>(), inner = Add<ParticleSystem>();
    inner->GetTransform().SetParent(&outer->GetTransform());
    outer->GetTransform().localScale = inner->GetTransform().localScale = Vec3(2);
    inner->settings.burst = 3;
    inner->settings.speed = {3, 3};
    inner->settings.direction = {90, 90};
    RunFrames(16);
    // Half a second at speed 3 is 1.5 units, doubled by the system's own scale to 3, or 30 pixels
    // up from 50. Unscaled, the particles would be at 35, and with the parent's scale as well they
    // would leave the picture.
    EXPECT_EQ(At(50, 20), kWhite);
    EXPECT_EQ(At(50, 35), kBlack);

    outer->Stop(true);
    // Stopping ends the emission, but particles already in flight live on until their time is
    // over.
    EXPECT_EQ(inner->ParticleCount(), 3);
    RunSeconds(1);
    EXPECT_FALSE(inner->IsPlaying());

    // An absurd rate must end at the particle limit instead of overflowing a count or looping on.
    inner->settings.rate = 1e30f;
    outer->Play(true);
    RunFrames();
    EXPECT_EQ(inner->ParticleCount(), ParticleSystem::kMaxParticles);
}

TEST_F(RenderTest, ATrailFollowsItsObjectAndFades) {
    const auto trail = Add<TrailRenderer>();
    trail->endWidth = 1;
    for (const float x : {-4, -2, 0, 2}) {
        trail->GetTransform().localPosition.x = x;
        RunFrames();
    }
    // x = 20 is -3 in the world, near the tail. A width of 1 reaches 5 pixels to either side of y
    // = 50, so 52 is inside and 58 is not; x = 80 lies ahead of the object, which stopped at 70.
    EXPECT_EQ(At(20, 52), kWhite);
    EXPECT_EQ(At(20, 58), kBlack);
    EXPECT_EQ(At(80, 50), kBlack);
    RunSeconds(1.1);
    EXPECT_EQ(At(60, 50), kBlack);
}

}  // namespace
}  // namespace felt::test
