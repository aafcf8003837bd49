#include "engine/render/Renderer.h"

#include "engine/render/SceneDrawing.h"

namespace felt::engine {

void AddQuad(Triangles& out, const Mat4& toWorld, const Rect& area, const Rect& uv, Color color) {
    for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const Vec2 local = Vec2(area.x, area.y) + corner * Vec2(area.width, area.height);
        out.push_back({Vec3(toWorld * glm::vec4(local, 0, 1)),
                       Vec2(uv.x, uv.y) + corner * Vec2(uv.width, uv.height), color});
    }
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    mMaterial = material ? std::move(material) : std::make_shared<Material>();
}

bool Renderer::HitTest(Vec2 screenPoint) const {
    return SceneDrawing::Covers(*this, screenPoint);
}

void Renderer::OnCreate() {
    SceneDrawing::JoinDisplay();
}

}  // namespace felt::engine
