/*
 * Turns a flat picture into world triangles: Populate writes vertices in local pixels, the
 * MeshModifiers on the object edit them in place, and Build moves the outcome into the world.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/SceneObject.h"

namespace felt::engine {

const VertexStream& Graphic::BuildMesh() const {
    // The stream outlives the call, so without this the quads of the last build would be drawn
    // again.
    mMesh.Clear();
    Populate(mMesh);
    Owner().ForEachComponent([this](const std::shared_ptr<Component>& component) {
        if (auto* modifier = dynamic_cast<MeshModifier*>(component.get())) modifier->ModifyMesh(mMesh);
    });
    return mMesh;
}

void Graphic::Build(Triangles& out) const {
    const Mat4 toWorld = GetTransform().LocalToWorld();
    for (const GraphicVertex& vertex : BuildMesh().Vertices()) {
        out.push_back({Vec3(toWorld * glm::vec4(vertex.position, 0, 1)), vertex.uv, vertex.color.ToColor()});
    }
}

void Graphic::Populate(VertexStream& mesh) const {
    mesh.AddQuad(Area(), kWholeTexture, Pixel::From(color));
}

bool Graphic::HasModifier() const {
    return Owner().GetComponent<MeshModifier>() != nullptr;
}

}  // namespace felt::engine
