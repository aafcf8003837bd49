/*
 * Records where the object has been and joins neighbouring points into a ribbon. OnLateFrame adds
 * and expires points, and Build takes both sides of each from Edge. Build needs two points to call
 * Edge, which keeps its division by the count less one from being by zero.
 */
#include "engine/render/TrailRenderer.h"

#include <cmath>

#include "engine/frame/Time.h"
#include "engine/scene/Transform.h"

namespace felt::engine {

void TrailRenderer::Build(Triangles& out) const {
    for (size_t i = 1; i < mPoints.size(); ++i) {
        const WorldVertex left = Edge(i, 1), right = Edge(i - 1, -1);
        out.insert(out.end(), {Edge(i - 1, 1), left, right, right, left, Edge(i, -1)});
    }
}

void TrailRenderer::OnLateFrame() {
    const Vec3 here = GetTransform().WorldPosition();
    // At rest the newest point stays fresh, so that the next move has a start.
    if (mPoints.empty() || mPoints.back().position != here) mPoints.push_back({here, 0});
    mPoints.back().time = Time::Now();
    std::erase_if(mPoints, [this](const Point& point) { return !(Time::Now() - point.time < time); });
}

WorldVertex TrailRenderer::Edge(size_t point, float side) const {
    // Taken from the point before to the point after, so adjoining segments share their edges
    // without a gap.
    const Vec2 along = mPoints[std::min(point + 1, mPoints.size() - 1)].position -
                       mPoints[point > 0 ? point - 1 : 0].position;
    // Normalising a zero vector would give NaN; here the ribbon narrows to nothing instead.
    const Vec2 across = along == Vec2(0) ? along : glm::normalize(Vec2(-along.y, along.x));
    // Runs from 1 at the oldest point to 0 at the newest: of five points, index 3 gets 0.25.
    const float share = 1 - static_cast<float>(point) / static_cast<float>(mPoints.size() - 1);
    const Vec2 offset = across * (side * std::lerp(startWidth, endWidth, share) / 2);
    return {mPoints[point].position + Vec3(offset, 0),
            {share, (side + 1) / 2},
            startColor + (endColor - startColor) * share};
}

}  // namespace felt::engine
