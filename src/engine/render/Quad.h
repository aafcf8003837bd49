#pragma once

#include "engine/Math.h"

namespace felt::engine {

// The two triangles of a quad whose y runs upwards, as shares of its sides: top left, top right, bottom
// right, and then bottom right, bottom left, top left.
constexpr Vec2 kQuadCorners[] = {{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}};

inline Vec2 PointOf(const Rect& rect, Vec2 share) {
    return {rect.x + share.x * rect.width, rect.y + share.y * rect.height};
}

}  // namespace felt::engine
