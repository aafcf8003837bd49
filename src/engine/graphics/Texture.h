#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Asset.h"

namespace felt::engine {

// A colour as it lies in memory; alpha is not premultiplied.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    // Rounds each channel, and holds it to its range.
    static Pixel From(const Color& color);
    Color ToColor() const { return Color{1.f * r, 1.f * g, 1.f * b, 1.f * a} * (1.f / 255); }

    bool operator==(const Pixel&) const = default;
};

// A picture whose pixels can be read and replaced. They run row by row from the top left.
// Whatever would make an empty or an oversized one throws. Main thread only.
class Texture : public Asset {
public:
    static constexpr int kMaxSide = 16384;
    static constexpr int kMaxPixels = 32 << 20;

    // Transparent all over.
    Texture(int width, int height);
    Texture(int width, int height, std::vector<Pixel> pixels);

    // From a PNG or JPEG file; throws when it is neither, or malformed.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    std::string EncodePng() const;
    // Red, green and blue of 8 bits each, without the alpha.
    std::string EncodeOpaquePng() const;

    // The number of pixels in a texture of that size; throws when there can be none.
    static size_t CheckedArea(int width, int height);

    AssetType Type() const override { return AssetType::Texture; }

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    std::span<const Pixel> Pixels() const { return mPixels; }
    // Throws outside the picture.
    Pixel PixelAt(int x, int y) const;
    void SetPixels(int width, int height, std::vector<Pixel> pixels);

    // Frees the pixels at once, whoever still holds the texture. It is then 0 by 0 and draws nothing.
    void Destroy();

private:
    friend class WindowCanvas;

    std::string Encode(uint32_t pngFormat) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
    mutable std::shared_ptr<void> mUploaded;  // the graphics card's copy of these very pixels
};

}  // namespace felt::engine
