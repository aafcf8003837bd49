#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

namespace felt::engine {

// The visible triangles of some renderers, as one view shows them. It does not hold the renderers, so it
// is filled and used in one go. Once it has grown, filling it again allocates nothing.
class DrawList {
public:
    void Reset(const Mat4& worldToScreen);
    void Add(const Renderer& renderer);

    void Draw(Canvas& canvas, Color tint);
    const Renderer* TopmostAt(Vec2 point);

private:
    struct Triangle {
        size_t firstVertex;
        float depth;
    };

    struct Batch {
        const Renderer* renderer;
        size_t firstTriangle;
        size_t endTriangle;
        float farthest;
    };

    void SortBatches();
    bool Contains(const Triangle& triangle, Vec2 point) const;

    Mat4 mToScreen{1};
    bool mMirrored = false;
    Triangles mVertices;  // in screen space once added
    std::vector<Triangle> mTriangles;
    std::vector<Batch> mBatches;
    std::vector<Vertex> mOutput;
};

}  // namespace felt::engine
