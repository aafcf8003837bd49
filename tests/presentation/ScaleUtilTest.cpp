/*
 * Checks texture scaling and the reduced copy by red values and sizes. ScaledReds builds a texture
 * from a row-by-row list of reds, lets ThreadedScale change that same texture in place and reads
 * the reds back. The copy test compares sizes and makes sure that the source keeps its own.
 */
#include "presentation/images/ScaleUtil.h"

#include "base/Error.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using engine::Pixel;
using engine::Texture;

std::vector<int> ScaledReds(int width, std::vector<uint8_t> reds, int newWidth, int newHeight,
                            bool bilinear) {
    std::vector<Pixel> pixels;
    for (const uint8_t red : reds) pixels.push_back({red, 0, 0, 255});
    const auto texture = std::make_shared<Texture>(width, static_cast<int>(reds.size()) / width, pixels);
    ComUtil::ThreadedScale(texture, newWidth, newHeight, bilinear);

    std::vector<int> scaled;
    for (const Pixel pixel : texture->Pixels()) scaled.push_back(pixel.r);
    return scaled;
}

TEST(ScalingThreads, BlendsOrPicksPixelsAndStaysInsideThinSources) {
    // Blending steps through the source by (old side - 1) / new side, here 0.5, so the last pixel
    // lies halfway between 50 and 120, which is 85.
    EXPECT_THAT(ScaledReds(2, {0, 100, 40, 200}, 2, 2, true), ElementsAre(0, 50, 20, 85));
    // Picking steps by 2/3 and rounds down, so columns 0, 1 and 2 read source columns 0, 0 and 1.
    EXPECT_THAT(ScaledReds(2, {1, 2, 3, 4}, 3, 3, false), ElementsAre(1, 1, 2, 1, 1, 2, 3, 3, 4));
    EXPECT_THAT(ScaledReds(1, {7}, 2, 2, true), ElementsAre(7, 7, 7, 7));
    EXPECT_THAT(ScaledReds(2, {0, 100}, 2, 0, true), ElementsAre(0, 50));
    EXPECT_THROW(ScaledReds(1, {7}, -1, 1, true), Error);

    // A prime number of rows, which no number of bands divides.
    const auto ramp = ScaledReds(1, {0, 251}, 1, 251, true);
    for (int y = 0; y < 251; ++y) EXPECT_EQ(ramp.at(y), y);
}

TEST(ScalingThreads, ACopyHasALongerSideOfAtMost1024) {
    // The shorter side is rounded down, 1000 * 1024 / 3000 = 341.3 to 341, but stays at least 1.
    for (const auto [width, height, copyWidth, copyHeight] :
         std::vector<std::array<int, 4>>{{2048, 1024, 1024, 512},
                                         {1000, 3000, 341, 1024},
                                         {1024, 1024, 1024, 1024},
                                         {3000, 1, 1024, 1}}) {
        const auto source = std::make_shared<Texture>(width, height);
        const auto copy = ComUtil::duplicateTexture(source);
        EXPECT_NE(copy, source);
        EXPECT_EQ(std::pair(copy->Width(), copy->Height()), std::pair(copyWidth, copyHeight));
        EXPECT_EQ(source->Width(), width);
    }
    EXPECT_THROW(ComUtil::duplicateTexture(nullptr), Error);
}

}  // namespace
}  // namespace felt::test
