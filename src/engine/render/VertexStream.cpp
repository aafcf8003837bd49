#include "engine/render/VertexStream.h"

namespace felt::engine {
namespace {

Vec2 PointOf(const Rect& rect, Vec2 share) {
    return {rect.x + share.x * rect.width, rect.y + share.y * rect.height};
}

}  // namespace

void VertexStream::AddQuad(const Rect& area, const Rect& uv, Pixel color) {
    for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)})
        mVertices.push_back({PointOf(area, corner), PointOf(uv, corner), color});
}

}  // namespace felt::engine
