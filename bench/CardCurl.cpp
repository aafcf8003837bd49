/*
 * Times the curl of a whole card, back and front, against the least trigonometry that as many
 * vertices need. The card is set up once, outside the timing, and both pieces of work then run on
 * it through Compare.
 */
#include <cmath>

#include "Bench.h"
#include "engine/render/MeshFilter.h"
#include "presentation/cards/PokerMeshAnimo.h"
#include "support/TableAssets.h"

namespace felt::bench {
namespace {

constexpr int kTenOfSpades = 58;  // the face with the most pieces
constexpr float kAngle = 1.15f;

// What no curl can do without: a root, an arcsine, a sine and a cosine for each vertex.
void Trigonometry(const std::vector<Vec3>& vertices, Vec2 centre, float sinTheta) {
    for (const Vec3& p : vertices) {
        const float alpha = std::asin((p.x - centre.x) / glm::distance(Vec2(p), centre)) / sinTheta;
        benchmark::DoNotOptimize(std::sin(alpha) + std::cos(alpha));
    }
}

const Topic kTopic("cards", [](const test::TempFolder& folder) {
    test::CacheTableAssets(folder);
    const auto back = engine::SceneObject::Create("Back")->AddComponent<engine::MeshFilter>();
    const auto front = engine::SceneObject::Create("Front")->AddComponent<engine::MeshFilter>();
    PokerMeshAnimo card;
    card.initPokerData("CardData", Shared(&back->Owner()), Shared(&front->Owner()));
    card.updateCardValue(kTenOfSpades);
    card.updateCenterPos({1, 1});

    // Copied before the first timed curl, so the yardstick reads the same positions in every
    // round.
    std::vector<Vec3> flat = back->SharedMesh()->vertices;
    flat.insert(flat.end(), front->SharedMesh()->vertices.begin(), front->SharedMesh()->vertices.end());
    const Work curl = [&] { card.updateMeshRender(kAngle); };
    // Here 1.57 - 1.15 = 0.42, with a sine of about 0.41, by which Trigonometry divides.
    const Work bare = [&] { Trigonometry(flat, card.Center(), std::sin(1.57f - kAngle)); };
    // One call handles the vertices of both meshes, so their number as `repeats` turns the times
    // into times per vertex.
    Compare("curl a card, for each vertex", curl, "the bare trigonometry", bare, 3,
            static_cast<int>(flat.size()));
});

}  // namespace
}  // namespace felt::bench
