#pragma once

#include <vector>

#include "engine/graphics/Canvas.h"

namespace felt::engine {

// Draws into memory as a graphics card would: corners between pixels count, and textures are filtered.
// SDL's software renderer does neither, which frays smooth edges and distorts fine meshes.
class MemoryCanvas final : public Canvas {
public:
    // Opaque black all over.
    MemoryCanvas(int width, int height);

    Vec2 Size() const override { return Vec2(mWidth, mHeight); }
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       Blend blend = Blend::Normal) override;

    // Opaque black all over again.
    void Clear();
    std::span<const Pixel> Pixels() const { return mPixels; }

    // Ends the drawing.
    std::shared_ptr<Texture> ToTexture() &&;

private:
    void DrawTriangle(const Texture* texture, std::span<const Vertex, 3> corners, Blend blend);

    int mWidth;
    int mHeight;
    std::vector<Pixel> mPixels;
};

}  // namespace felt::engine
