#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Texture.h"

namespace felt::engine {

// In the space of its graphic's object, with y upwards.
struct GraphicVertex {
    Vec2 position{0};
    Vec2 uv{0};  // from (0, 0) at the texture's bottom left to (1, 1)
    Pixel color;
};

// The mesh of a graphic while it is being built. Every three vertices are a triangle.
class VertexStream {
public:
    std::span<const GraphicVertex> Vertices() const { return mVertices; }

    void Clear() { mVertices.clear(); }
    void Add(std::span<const GraphicVertex> triangles) {
        mVertices.insert(mVertices.end(), triangles.begin(), triangles.end());
    }

    // Six vertices: top left, top right, bottom right, bottom right, bottom left, top left. Both
    // rectangles are given from their bottom left.
    void AddQuad(const Rect& area, const Rect& uv, Pixel color);

private:
    std::vector<GraphicVertex> mVertices;
};

}  // namespace felt::engine
