/*
 * Draws rectangles and ellipses as triangles whose edges are smoothed by fading colours.
 * Shape::Draw describes the figure as rings, the same edge at different insets, and Tessellator
 * fills the gap between two rings with a band and the innermost ring with a fan. Points of equal
 * index on two rings belong together, which makes the bands join. The vertices gather in a static
 * buffer that the constructor clears, so one figure must be drawn before the next is begun.
 */
#include "ui/widgets/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace felt::ui {
namespace {

constexpr float kMaxCornerSteps = 32;

// The figure's edge, moved inwards, and the colours along it.
struct Ring {
    // Negative values lie outside the figure.
    float inset;
    Color top;
    Color bottom;
};

// Cuts a box with rounded corners into triangles. An ellipse is one whose corners meet.
class Tessellator {
public:
    Tessellator(const Brush& brush, Vec2 size, Vec2 radii)
        : mBrush(brush),
          mHalf(size / 2.f),
          mRadii(radii),
          mSteps(static_cast<int>(
              std::min(kMaxCornerSteps,
                       std::ceil(2 * std::sqrt(std::max(radii.x, radii.y) * brush.PixelsPerUnit()))))) {
        sVertices.clear();
    }

    void AddBand(const Ring& outer, const Ring& inner) {
        // At the last point i + 1 equals PointCount(), which Point wraps round to the first,
        // closing the band.
        for (int i = 0; i < PointCount(); ++i) {
            const auto a = Point(outer, i), b = Point(outer, i + 1), c = Point(inner, i + 1),
                       d = Point(inner, i);
            sVertices.insert(sVertices.end(), {a, b, c, c, d, a});
        }
    }

    void AddInside(const Ring& ring) {
        const auto first = Point(ring, 0);
        for (int i = 1; i + 1 < PointCount(); ++i) {
            sVertices.insert(sVertices.end(), {first, Point(ring, i), Point(ring, i + 1)});
        }
    }

    void Draw() const { mBrush.canvas.DrawTriangles(nullptr, sVertices); }

private:
    // Each corner has a point at both ends of its arc, hence one more than its steps; square
    // corners have one point each.
    int PointCount() const { return 4 * (mSteps + 1); }

    engine::Vertex Point(const Ring& ring, int index) const {
        constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        const int corner = index / (mSteps + 1) % 4;
        const float turn = mSteps > 0 ? static_cast<float>(index % (mSteps + 1)) / mSteps : 0;
        const float angle = (corner + turn) * std::numbers::pi_v<float> / 2;

        // Held at zero, so an inset deeper than the figure collapses onto the centre instead of
        // turning inside out.
        const Vec2 half = glm::max(mHalf - ring.inset, 0.f);
        // Without steps the radius must stay 0. The ring outside the edge would otherwise get a
        // small radius with only one point to draw it, and its corners would be skewed.
        const Vec2 radii = mSteps > 0 ? glm::max(mRadii - ring.inset, 0.f) : Vec2(0);
        const Vec2 point =
            mHalf + kCorners[corner] * (half - radii) + radii * Vec2(std::cos(angle), std::sin(angle));
        return mBrush.At(point, ring.top + (ring.bottom - ring.top) * (point.y / (2 * mHalf.y)));
    }

    static inline std::vector<engine::Vertex> sVertices;  // kept, so that drawing allocates nothing

    const Brush& mBrush;
    Vec2 mHalf;
    Vec2 mRadii;
    // Steps per corner, which grow with the root of the radius in pixels: 16 pixels give 8, 300
    // pixels are held at 32, and square corners give 0.
    int mSteps;
};

}  // namespace

void Shape::Draw(const Brush& brush, Vec2 size) const {
    if (kind == Kind::None || size.x <= 0 || size.y <= 0) return;
    // In a box of 100 by 40 a radius of 50 becomes 20, so that neighbouring corners do not
    // overlap.
    const float cornerRadius = radius > 0 ? std::min({radius, size.x / 2, size.y / 2}) : 0;
    Tessellator figure(brush, size, kind == Kind::Ellipse ? size / 2.f : Vec2(cornerRadius));

    // Each edge is a band one pixel wide in which one colour turns into the next.
    const float halfPixel = 0.5f / brush.PixelsPerUnit();
    const Ring clear{-halfPixel, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Ring fill{halfPixel, color, bottomColor.value_or(color)};
    if (outline > 0) {
        const Ring outer{halfPixel, outlineColor, outlineColor};
        // At one pixel per unit an outline of 3 puts the rings at 0.5, 2.5 and 3.5. For an outline
        // thinner than a pixel the maximum keeps this ring from falling outside the outer one.
        const Ring inner{std::max(halfPixel, outline - halfPixel), outlineColor, outlineColor};
        fill.inset = inner.inset + 2 * halfPixel;
        figure.AddBand(clear, outer);
        figure.AddBand(outer, inner);
        figure.AddBand(inner, fill);
    } else {
        figure.AddBand(clear, fill);
    }
    figure.AddInside(fill);
    figure.Draw();
}

}  // namespace felt::ui
