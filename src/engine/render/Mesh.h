#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "engine/Math.h"

namespace felt::engine {

// Triangles over shared vertices. The fields may be set in any order: a triangle that names a missing
// vertex is passed over, and a missing texture point is (0, 0).
class Mesh final : public Object {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;            // from (0, 0) at the texture's bottom left to (1, 1)
    std::vector<int32_t> triangles;  // three indices each; the front is the side on which they run clockwise
    std::vector<Vec3> normals;

    std::shared_ptr<Mesh> Clone() const;

    // Gives each vertex the mean direction of its triangles' fronts; zero where they cancel out.
    void RecalculateNormals();

    template <class Visit>
    void ForEachTriangle(Visit visit) const {
        const size_t count = vertices.size();
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            if (a < count && b < count && c < count) visit(a, b, c);
        }
    }
};

}  // namespace felt::engine
