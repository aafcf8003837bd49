/*
 * Appends a quad as six separate vertices, pairing each corner of the area with the same corner of
 * the texture part.
 */
#include "engine/render/VertexStream.h"

#include "engine/render/Quad.h"

namespace felt::engine {

void VertexStream::AddQuad(const Rect& area, const Rect& uv, Pixel color) {
    for (const Vec2 corner : kQuadCorners) {
        mVertices.push_back({PointOf(area, corner), PointOf(uv, corner), color});
    }
}

}  // namespace felt::engine
