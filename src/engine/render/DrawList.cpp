/*
 * Collects the triangles of many renderers in screen space, then draws them from back to front or
 * finds the one under a point. Reset comes first with the view, then Add for each renderer, then
 * Draw or TopmostAt, which sort the batches themselves. A batch is one renderer's range in
 * mTriangles, and a triangle is an index into mVertices. Batches point to their renderers, which
 * must live until the last of these calls.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>
#include <tuple>

namespace felt::engine {
namespace {

// Positive when the corners run clockwise on the screen.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // With y pointing down, (0, 0), (1, 0), (0, 1) runs clockwise and gives 1. Zero means that the
    // corners lie on one line.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

void DrawList::Reset(const Mat4& worldToScreen) {
    mToScreen = worldToScreen;
    mMirrored = glm::determinant(worldToScreen) > 0;  // an upright view flips y and nothing else
    mVertices.clear();
    mTriangles.clear();
    mBatches.clear();
}

void DrawList::Add(const Renderer& renderer) {
    const size_t firstVertex = mVertices.size();
    renderer.Build(mVertices);
    for (WorldVertex& vertex : std::span(mVertices).subspan(firstVertex)) {
        vertex.position = Vec3(mToScreen * glm::vec4(vertex.position, 1));
    }

    const bool solid = renderer.IsSolid();
    Batch batch{&renderer, mTriangles.size(), 0, std::numeric_limits<float>::lowest()};
    for (size_t i = firstVertex; i + 2 < mVertices.size(); i += 3) {
        const Vec3 a = mVertices[i].position, b = mVertices[i + 1].position, c = mVertices[i + 2].position;
        const float turn = Turn(a, b, c);
        const float depth = a.z + b.z + c.z;
        // Drops triangles seen edge-on, and those with infinite or NaN corners, which would upset
        // the sorting. A solid renderer also loses its back faces: an upright view keeps the
        // clockwise triangles, a mirrored one the others.
        if (turn == 0 || !std::isfinite(turn + depth) || (solid && (turn < 0) != mMirrored)) continue;
        mTriangles.push_back({i, depth});
        batch.farthest = std::max({batch.farthest, a.z, b.z, c.z});
    }
    batch.endTriangle = mTriangles.size();
    // Without a visible triangle there is no batch, so the renderer is neither drawn nor found by
    // TopmostAt.
    if (batch.endTriangle == batch.firstTriangle) return;
    mBatches.push_back(batch);

    if (!solid) return;
    // Farthest first, by the sum of the three depths, which orders like their mean. Equal depths
    // keep the order of building, which std::sort alone would not promise.
    std::sort(mTriangles.begin() + batch.firstTriangle, mTriangles.end(), [](const auto& a, const auto& b) {
        return std::tie(b.depth, a.firstVertex) < std::tie(a.depth, b.firstVertex);
    });
}

// Whole renderers are ordered, by their farthest visible point. Sorting all triangles together would
// shuffle two sheets that lie close on each other, such as a curled card's face and back.
void DrawList::SortBatches() {
    // A lower sortingOrder is drawn first, then the farther batch, then the one added earlier. At
    // the same order, a batch reaching to 12 comes before one reaching to 8.
    std::sort(mBatches.begin(), mBatches.end(), [](const Batch& a, const Batch& b) {
        return std::tie(a.renderer->sortingOrder, b.farthest, a.firstTriangle) <
               std::tie(b.renderer->sortingOrder, a.farthest, b.firstTriangle);
    });
}

void DrawList::Draw(Canvas& canvas, Color tint) {
    SortBatches();
    for (const Batch& batch : mBatches) {
        const Material& material = *batch.renderer->GetMaterial();
        const Color color = material.color * tint;
        mOutput.clear();
        for (size_t i = batch.firstTriangle; i < batch.endTriangle; ++i) {
            for (const WorldVertex& vertex : std::span(mVertices).subspan(mTriangles[i].firstVertex, 3)) {
                // A mesh counts v from the bottom and a texture's rows run from the top, so 0.25
                // becomes 0.75.
                mOutput.push_back({vertex.position, {vertex.uv.x, 1 - vertex.uv.y}, vertex.color * color});
            }
        }
        canvas.DrawTriangles(batch.renderer->GetTexture(), mOutput, material.blend);
    }
}

const Renderer* DrawList::TopmostAt(Vec2 point) {
    SortBatches();
    // Goes against the drawing order, so the first hit is what was painted last. Only the shape
    // counts: a transparent spot in the texture is hit as well.
    for (auto batch = mBatches.rbegin(); batch != mBatches.rend(); ++batch) {
        for (size_t i = batch->firstTriangle; i < batch->endTriangle; ++i) {
            if (Contains(mTriangles[i], point)) return batch->renderer;
        }
    }
    return nullptr;
}

bool DrawList::Contains(const Triangle& triangle, Vec2 point) const {
    const WorldVertex* corner = &mVertices[triangle.firstVertex];
    // The point is inside when it lies on the same side of all three edges. Either sign will do,
    // as triangles of both windings are kept, and a point on an edge counts as inside.
    const auto [least, most] = std::minmax({Turn(corner[0].position, corner[1].position, point),
                                            Turn(corner[1].position, corner[2].position, point),
                                            Turn(corner[2].position, corner[0].position, point)});
    return least >= 0 || most <= 0;
}

}  // namespace felt::engine
