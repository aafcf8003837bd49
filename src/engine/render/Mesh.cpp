/*
 * Copies a mesh, and derives vertex normals from its triangles.
 */
#include "engine/render/Mesh.h"

namespace felt::engine {

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>();
    copy->name = name;
    copy->vertices = vertices;
    copy->uv = uv;
    copy->triangles = triangles;
    copy->normals = normals;
    return copy;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    ForEachTriangle([this](uint32_t a, uint32_t b, uint32_t c) {
        // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh
        // more in the mean.
        const Vec3 front = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += front;
        normals[b] += front;
        normals[c] += front;
    });
    constexpr float kRoundingNoise = 1e-7f;
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex without triangles sums to zero, and dividing by that length would give NaN.
        normal = length > kRoundingNoise ? normal * (1 / length) : Vec3(0);
    }
}

}  // namespace felt::engine
