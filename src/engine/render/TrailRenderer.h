#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace felt::engine {

// A ribbon along the way that the object has come. It starts at the object, where the texture's left is.
class TrailRenderer final : public Renderer {
public:
    float time = 1;        // how many seconds a point of the way lasts
    float startWidth = 1;  // in world units
    float endWidth = 0;
    Color startColor;
    Color endColor;

    // Forgets the way so far, as before a jump to another place.
    void Clear() { mPoints.clear(); }

    int PositionCount() const { return static_cast<int>(mPoints.size()); }

    void Build(Triangles& out) const override;
    void OnDisable() override { Clear(); }
    void OnLateFrame() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    WorldVertex Edge(size_t point, float side) const;

    std::vector<Point> mPoints;  // the oldest first
};

}  // namespace felt::engine
