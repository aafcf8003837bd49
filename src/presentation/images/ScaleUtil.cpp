/*
 * Resizes textures on the CPU, either blending four neighbouring pixels or picking one.
 * ThreadedScale changes the texture it is given: ScaledPixels fills a new buffer from the old
 * pixels, with the rows split into bands over several threads, and the texture then gets that
 * buffer. duplicateTexture applies this to its own copy, so the source keeps its size and pixels.
 */
#include "presentation/images/ScaleUtil.h"

#include <algorithm>
#include <thread>

#include "base/Error.h"
#include "engine/system/Device.h"

namespace felt::ComUtil {
namespace {

using engine::Pixel;
using engine::Texture;

constexpr int kMaxCopySide = 1024;

// A band of target rows, without `end`.
struct ThreadData {
    int start = 0;
    int end = 0;
};

Color ColorLerpUnclamped(const Color& c1, const Color& c2, float t) {
    return c1 + (c2 - c1) * t;
}

// One resizing. Bands do not overlap, so each may run on a thread of its own.
struct Scaling {
    std::span<const Pixel> texColors;
    int w;
    int h;
    std::span<Pixel> newColors;
    int w2;
    float ratioX;
    float ratioY;

    // The last column and row also stand for the neighbours that they lack.
    Pixel At(int x, int y) const { return texColors[std::min(y, h - 1) * w + std::min(x, w - 1)]; }

    Color BlendAlongRow(float x, int y) const {
        // x must not be negative: the cast cuts towards zero, and At guards the upper end only.
        const int xFloor = static_cast<int>(x);
        return ColorLerpUnclamped(At(xFloor, y).ToColor(), At(xFloor + 1, y).ToColor(), x - xFloor);
    }

    void BilinearScale(ThreadData band) const {
        for (int y = band.start; y < band.end; ++y) {
            // A source of 4 rows scaled to 2 has a ratioY of 1.5, so target row 1 lies at 1.5 and
            // blends source rows 1 and 2 half and half.
            const int yFloor = static_cast<int>(y * ratioY);
            for (int x = 0; x < w2; ++x) {
                const Color top = BlendAlongRow(x * ratioX, yFloor);
                const Color bottom = BlendAlongRow(x * ratioX, yFloor + 1);
                newColors[y * w2 + x] = Pixel::From(ColorLerpUnclamped(top, bottom, y * ratioY - yFloor));
            }
        }
    }

    void PointScale(ThreadData band) const {
        for (int y = band.start; y < band.end; ++y) {
            for (int x = 0; x < w2; ++x) {
                // Rounds down without blending: 4 columns scaled to 2 have a ratioX of 2 and keep
                // columns 0 and 2.
                newColors[y * w2 + x] = At(static_cast<int>(x * ratioX), static_cast<int>(y * ratioY));
            }
        }
    }
};

// The calling thread takes the last band, with the rows that are left over.
void RunInBands(const Scaling& scaling, void (Scaling::*scale)(ThreadData) const, int rows) {
    // No more bands than rows, and `rows` must be at least 1 or the clamp has no valid range. Ten
    // rows on four processors make two a band: the workers start at 0, 2 and 4, and the caller
    // does 6 to 9.
    const int bands = std::clamp(engine::Device::ProcessorCount(), 1, rows);
    const int rowsPerBand = rows / bands;
    // Each jthread joins when the vector is destroyed, so all rows are done on return, and the
    // threads' references to `scaling` and its buffers stay valid until then.
    std::vector<std::jthread> workers;
    for (int k = 0; k < bands - 1; ++k) {
        // k is captured by value, because the loop may have moved on by the time the thread reads
        // it.
        workers.emplace_back([&, k] { (scaling.*scale)({k * rowsPerBand, (k + 1) * rowsPerBand}); });
    }
    (scaling.*scale)({(bands - 1) * rowsPerBand, rows});
}

std::vector<Pixel> ScaledPixels(const Texture& source, int width, int height, bool useBilinear) {
    std::vector<Pixel> pixels(Texture::CheckedArea(width, height));
    // Blending also reads the next pixel, so its steps are spread over one pixel less, which keeps
    // that neighbour within the source. Picking single pixels needs no such margin.
    const int margin = useBilinear ? 1 : 0;
    const Scaling scaling{
        .texColors = source.Pixels(),
        .w = source.Width(),
        .h = source.Height(),
        .newColors = pixels,
        .w2 = width,
        .ratioX = static_cast<float>(source.Width() - margin) / width,
        .ratioY = static_cast<float>(source.Height() - margin) / height,
    };
    RunInBands(scaling, useBilinear ? &Scaling::BilinearScale : &Scaling::PointScale, height);
    return pixels;
}

void RequirePicture(const std::shared_ptr<Texture>& texture) {
    if (!Exists(texture)) throw Error("there is no texture");
}

}  // namespace

std::shared_ptr<Texture> duplicateTexture(const std::shared_ptr<Texture>& source) {
    RequirePicture(source);
    const int width = source->Width();
    const int height = source->Height();
    const auto pixels = source->Pixels();
    const auto copy = std::make_shared<Texture>(width, height, std::vector(pixels.begin(), pixels.end()));

    // 2048 by 512 becomes 1024 by 256. The shorter side of a very thin picture can come out as 0,
    // as with 4096 by 2, and ThreadedScale then makes it 1.
    const int longer = std::max(width, height);
    if (longer <= kMaxCopySide) return copy;
    return ThreadedScale(copy, width * kMaxCopySide / longer, height * kMaxCopySide / longer, true);
}

std::shared_ptr<Texture> ThreadedScale(const std::shared_ptr<Texture>& tex, int newWidth, int newHeight,
                                       bool useBilinear) {
    RequirePicture(tex);
    if (newWidth == 0) newWidth = 1;
    if (newHeight == 0) newHeight = 1;
    // The new pixels are complete before SetPixels runs, so ScaledPixels still reads the old size
    // and content.
    tex->SetPixels(newWidth, newHeight, ScaledPixels(*tex, newWidth, newHeight, useBilinear));
    return tex;
}

}  // namespace felt::ComUtil
