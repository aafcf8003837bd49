/*
 * Decodes PNG and JPEG files into RGBA pixels, encodes them back to PNG, and guards the size of
 * every texture. Decode goes through Load, which reads the dimensions from the file's own header
 * and checks them before SDL_image sees the data. Whichever way pixels arrive, they end in
 * SetPixels, which keeps width, height and the number of pixels in agreement. CheckedArea is the
 * one place where the limits are applied.
 */
#include "engine/graphics/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

#include "base/Bytes.h"
#include "base/Error.h"

namespace felt::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

// Takes ownership of the surface, and turns SDL's null result into an exception.
Surface Checked(SDL_Surface* surface) {
    if (!surface) throw Error("malformed image: {}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

uint8_t ToByte(float channel) {
    // Rounds to the nearest step: 0.5 becomes 128. Negative values and NaN become 0, and values
    // above 1 become 255.
    return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

void CheckPngHeader(std::string_view bytes) {
    constexpr size_t kFirstChunkType = 12, kWidth = 16, kHeight = 20;
    // Read as signed, so a size of 2^31 or more turns negative and is refused as well.
    Texture::CheckedArea(Bytes::ReadBigEndian<int32_t>(bytes, kWidth),
                         Bytes::ReadBigEndian<int32_t>(bytes, kHeight));
    if (bytes.substr(kFirstChunkType, 4) != "IHDR") throw Error("malformed image: no header");
}

bool IsJpegFrameMarker(uint16_t marker) {
    // Frame headers are FFC0 to FFCF, except for FFC4, FFC8 and FFCC, which lie in the same range
    // but carry no picture size.
    return (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

void CheckJpegHeader(std::string_view bytes) {
    constexpr uint16_t kPadding = 0xFFFF, kLeastWithLength = 0xFFDA;
    const auto word = [bytes](size_t offset) { return Bytes::ReadBigEndian<uint16_t>(bytes, offset); };
    size_t at = kJpegSignature.size();
    while (!IsJpegFrameMarker(word(at))) {
        const bool isSegment = word(at) >= kLeastWithLength || (word(at) & 0xFFF0) == 0xFFC0;
        if (!isSegment) throw Error("malformed image: no frame header");
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // therefore ends at 20, where the next marker is expected. Padding is passed one byte at a
        // time.
        at += word(at) == kPadding ? 1 : 2 + word(at + 2);
    }
    // After the marker, the length and one byte of precision comes the height, and then the width.
    Texture::CheckedArea(word(at + 7), word(at + 5));
    // The decoder would fill in what is missing with grey.
    if (bytes.find(kJpegEnd, at) == std::string_view::npos) throw Error("the data ends too early");
}

// The size is checked before the decoder allocates for it: a small file can claim a huge picture.
Surface Load(std::string_view bytes) {
    const bool isPng = bytes.starts_with(kPngSignature);
    if (!isPng && !bytes.starts_with(kJpegSignature)) throw Error("not a PNG or JPEG image");
    // SDL takes the length as an int.
    if (bytes.size() > INT_MAX) throw Error("the image file is too large");
    isPng ? CheckPngHeader(bytes) : CheckJpegHeader(bytes);

    // The stream only points into `bytes`, and it is closed here, after the loader has returned.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return Checked(isPng ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
}

size_t AppendToString(SDL_RWops* sink, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(sink->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not of bytes; a smaller number would mean a failed
    // write.
    return count;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height)
    : Texture(width, height, std::vector<Pixel>(CheckedArea(width, height))) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels) {
    SetPixels(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    // Whatever format the file had, the conversion gives four bytes a pixel in the order of Pixel.
    // Rows then have no padding, so the whole picture can be copied in one run.
    const Surface image = Checked(SDL_ConvertSurfaceFormat(Load(bytes).get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto* first = static_cast<const Pixel*>(image->pixels);
    return std::make_shared<Texture>(image->w, image->h,
                                     std::vector(first, first + CheckedArea(image->w, image->h)));
}

std::string Texture::EncodePng() const {
    return Encode(SDL_PIXELFORMAT_RGBA32);
}

std::string Texture::EncodeOpaquePng() const {
    return Encode(SDL_PIXELFORMAT_RGB24);
}

// The encoder writes the colour type of the surface that it is given.
std::string Texture::Encode(uint32_t pngFormat) const {
    if (!IsAlive()) throw Error("the texture is destroyed");
    // The surface borrows mPixels without copying, and freeing it leaves them alone. The cast is
    // there only because SDL asks for a pointer to non-const data.
    Surface image = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(mPixels.data()), mWidth, mHeight, 32, mWidth * 4, SDL_PIXELFORMAT_RGBA32));
    if (pngFormat != SDL_PIXELFORMAT_RGBA32)
        image = Checked(SDL_ConvertSurfaceFormat(image.get(), pngFormat, 0));
    std::string bytes;
    SDL_RWops sink{};
    sink.write = AppendToString;
    sink.hidden.unknown.data1 = &bytes;
    // The 0 tells SDL_image not to close the sink, which lives on the stack and has no close
    // function.
    if (IMG_SavePNG_RW(image.get(), &sink, 0) != 0) throw Error("cannot encode a PNG: {}", SDL_GetError());
    return bytes;
}

size_t Texture::CheckedArea(int width, int height) {
    // The sides are checked before they are multiplied, so the product is formed only from sides
    // within kMaxSide.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        throw Error("an image cannot be {} by {} pixels", width, height);
    }
    return static_cast<size_t>(width) * height;
}

Pixel Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) throw Error("({}, {}) is outside the texture", x, y);
    return mPixels[y * mWidth + x];
}

void Texture::SetPixels(int width, int height, std::vector<Pixel> pixels) {
    if (!IsAlive()) throw Error("the texture is destroyed");
    // Both checks come before the first assignment, so a refused call leaves the texture as it
    // was.
    if (pixels.size() != CheckedArea(width, height)) {
        throw Error("{} pixels do not make a texture of {} by {}", pixels.size(), width, height);
    }
    mWidth = width;
    mHeight = height;
    mPixels = std::move(pixels);
    mUploaded.reset();
}

void Texture::Destroy() {
    MarkDead();
    // With no width or height, PixelAt refuses every position.
    mWidth = mHeight = 0;
    // Assigning a new vector gives the memory back, which clear() would not do.
    mPixels = std::vector<Pixel>();
    mUploaded.reset();
}

}  // namespace felt::engine
