/*
 * Places the triangles of the neighbouring MeshFilter's mesh in the world, and appends nothing
 * when the filter or its mesh is absent.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/matrix.hpp>

#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace felt::engine {

void MeshRenderer::Build(Triangles& out) const {
    const auto filter = Owner().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) return;
    const Mesh& mesh = *filter->SharedMesh();
    const Mat4 toWorld = GetTransform().LocalToWorld();
    // A negative determinant means mirroring, as with a scale of (-1, 1, 1). That reverses the
    // winding, by which a solid's visible side is told.
    const bool mirrored = glm::determinant(toWorld) < 0;
    mesh.ForEachTriangle([&](uint32_t a, uint32_t b, uint32_t c) {
        if (mirrored) std::swap(b, c);  // a mirror image keeps its front
        for (const uint32_t i : {a, b, c}) {
            const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0);
            out.push_back({Vec3(toWorld * glm::vec4(mesh.vertices[i], 1)), uv, {}});
        }
    });
}

}  // namespace felt::engine
