/*
 * Rasterises triangles on the CPU into a vector of pixels. DrawTriangles drops what cannot be
 * drawn, and DrawTriangle walks the rows of each remaining triangle, carrying colour and texture
 * position from pixel to pixel in a Shade. For each pixel a Sampler turns that Shade into a
 * premultiplied colour, which Cover blends into the picture. ToTexture finally moves the pixels
 * out.
 */
#include "engine/graphics/MemoryCanvas.h"

#include <algorithm>
#include <cmath>

namespace felt::engine {
namespace {

// Red, green, blue and alpha, the first three premultiplied. The compiler's own vector type is quick in
// unoptimised builds too, where the tests draw whole screens.
using Channels = float __attribute__((vector_size(16)));

Channels Premultiplied(Pixel pixel) {
    const float alpha = pixel.a / 255.f;
    return Channels{1.f * pixel.r, 1.f * pixel.g, 1.f * pixel.b, 255} * (alpha / 255);
}

// What varies across a triangle.
struct Shade {
    Channels color;
    Channels uv;

    static Shade Of(const Vertex& vertex) {
        return {Premultiplied(Pixel::From(vertex.color)), Channels{vertex.uv.x, vertex.uv.y}};
    }
    Shade operator+(const Shade& other) const { return {color + other.color, uv + other.uv}; }
    Shade operator-(const Shade& other) const { return {color - other.color, uv - other.uv}; }
    Shade operator*(float factor) const { return {color * factor, uv * factor}; }
};

// Also 0 for what is not a number.
float Limit(float value, float most) {
    return value > 0 ? (value < most ? value : most) : 0;
}

class Sampler {
public:
    explicit Sampler(const Texture* texture)
        : mPixels(texture ? texture->Pixels().data() : nullptr),
          mWidth(texture ? texture->Width() : 0),
          mHeight(texture ? texture->Height() : 0) {}

    Channels operator()(const Shade& shade) const {
        if (!mPixels) return shade.color;
        // Texel centres lie at halves, hence the shift. In a texture 4 wide, 0.5 becomes 1.5, an
        // even mix of columns 1 and 2. The limits repeat the edge texels beyond the texture.
        const float x = Limit(shade.uv[0] * mWidth - 0.5f, mWidth - 1);
        const float y = Limit(shade.uv[1] * mHeight - 0.5f, mHeight - 1);
        const int column = static_cast<int>(x), row = static_cast<int>(y);
        const Pixel* upper = mPixels + row * mWidth + column;
        const Channels top = Between(upper, x - column);
        // The row below is read only if it has a share. On the last row `y` equals `row`, so
        // nothing past the end is touched; Between does the same for the last column.
        const Channels bottom = y > row ? Between(upper + mWidth, x - column) : top;
        return (top + (bottom - top) * (y - row)) * shade.color;
    }

private:
    static Channels Between(const Pixel* left, float part) {
        const Channels first = Premultiplied(*left);
        return part > 0 ? first + (Premultiplied(left[1]) - first) * part : first;
    }

    const Pixel* mPixels;
    int mWidth;
    int mHeight;
};

void Cover(Pixel& pixel, Channels source, Blend blend) {
    const Channels behind = {1.f * pixel.r, 1.f * pixel.g, 1.f * pixel.b};
    // Half-transparent white over black gives 0.5 * 255 + 0.5, which is stored as 128. Additive
    // keeps all of what is behind, and sums above 255 are cut off. The alpha of the target is
    // never written, so it stays opaque.
    const Channels sum = source * 255 + behind * (blend == Blend::Normal ? 1 - source[3] : 1) + 0.5f;
    pixel.r = static_cast<uint8_t>(Limit(sum[0], 255));
    pixel.g = static_cast<uint8_t>(Limit(sum[1], 255));
    pixel.b = static_cast<uint8_t>(Limit(sum[2], 255));
}

// The first pixel whose centre is not before `edge`. Triangles that share an edge so share no pixel.
int FirstPixel(float edge, int count) {
    // An edge at 2.5 gives pixel 2, whose centre is exactly there, and one at 2.6 gives pixel 3.
    return static_cast<int>(Limit(std::ceil(edge - 0.5f), count));
}

float EdgeAt(Vec2 upper, Vec2 lower, float y) {
    // A level side would divide by zero, but DrawTriangle asks only for sides that the row's
    // centre line crosses.
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

}  // namespace

MemoryCanvas::MemoryCanvas(int width, int height)
    : mWidth(width), mHeight(height), mPixels(Texture::CheckedArea(width, height)) {
    Clear();
}

void MemoryCanvas::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend) {
    if (texture && !texture->IsAlive()) return;
    // One or two vertices left over at the end are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        if (IsDrawable(vertices.first<3>())) DrawTriangle(texture, vertices.first<3>(), blend);
    }
}

void MemoryCanvas::Clear() {
    std::ranges::fill(mPixels, Pixel{0, 0, 0, 255});
}

std::shared_ptr<Texture> MemoryCanvas::ToTexture() && {
    return std::make_shared<Texture>(mWidth, mHeight, std::move(mPixels));
}

void MemoryCanvas::DrawTriangle(const Texture* texture, std::span<const Vertex, 3> corners, Blend blend) {
    const Vertex* byHeight[] = {&corners[0], &corners[1], &corners[2]};
    // The sorting may turn the triangle round and so flip the sign of `area`. The gradients are
    // divided by that signed area, so they come out the same.
    std::ranges::sort(byHeight, {}, [](const Vertex* vertex) { return vertex->position.y; });
    const Vec2 top = byHeight[0]->position, middle = byHeight[1]->position, bottom = byHeight[2]->position;
    const Vec2 u = middle - top, v = bottom - top;
    const float area = u.x * v.y - u.y * v.x;
    if (area == 0) return;

    const Shade origin = Shade::Of(*byHeight[0]);
    const Shade alongU = Shade::Of(*byHeight[1]) - origin, alongV = Shade::Of(*byHeight[2]) - origin;
    // Solves for the change per pixel to the right and per pixel down. With u = (4, 2), v = (0, 4)
    // and a value that rises by 8 along u only, the area is 16, perColumn is 8 * 4 / 16 = 2 and
    // perRow is 0.
    const Shade perColumn = (alongU * v.y - alongV * u.y) * (1 / area);
    const Shade perRow = (alongV * u.x - alongU * v.x) * (1 / area);
    const Sampler sample(texture);

    for (int row = FirstPixel(top.y, mHeight), end = FirstPixel(bottom.y, mHeight); row < end; ++row) {
        const float y = row + 0.5f;
        const float longSide = EdgeAt(top, bottom, y);
        const float shortSide = y < middle.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
        // The middle corner may lie on either side of the long side, so left and right are sorted
        // out for each row.
        const int first = FirstPixel(std::min(longSide, shortSide), mWidth);
        const int last = FirstPixel(std::max(longSide, shortSide), mWidth);
        // The shade at the centre of the first pixel covered; the loop then only adds perColumn.
        Shade shade = origin + perRow * (y - top.y) + perColumn * (first + 0.5f - top.x);
        Pixel* line = &mPixels[row * mWidth];
        for (int column = first; column < last; ++column) {
            Cover(line[column], sample(shade), blend);
            shade.color += perColumn.color;
            shade.uv += perColumn.uv;
        }
    }
}

}  // namespace felt::engine
