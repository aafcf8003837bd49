/*
 * Holds what renderers share: the quad helper, the replacement of a missing material, and the link
 * to SceneDrawing for hit tests and display.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Quad.h"
#include "engine/render/SceneDrawing.h"

namespace felt::engine {

void AddQuad(Triangles& out, const Mat4& toWorld, const Rect& area, const Rect& uv, Color color) {
    for (const Vec2 corner : kQuadCorners) {
        const Vec2 local = PointOf(area, corner);
        out.push_back({Vec3(toWorld * glm::vec4(local, 0, 1)), PointOf(uv, corner), color});
    }
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    mMaterial = material ? std::move(material) : std::make_shared<Material>();
}

bool Renderer::HitTest(Vec2 screenPoint) const {
    return SceneDrawing::Covers(*this, screenPoint);
}

void Renderer::OnCreate() {
    // Runs for each renderer, but only the first call registers the camera's painter; later ones
    // return at once until shutdown.
    SceneDrawing::JoinDisplay();
}

}  // namespace felt::engine
