/*
 * Covers the path of a picture from encoded bytes to drawn pixels, then the order of painters and
 * the handling of input. Images are decoded into textures, DrawBox puts them on a MemoryCanvas,
 * and the canvas is turned into a texture whose pixels are compared. Exact colours are expected
 * where no rounding can occur, and approximate ones after blending or JPEG compression. The last
 * two tests need no canvas of their own and go through Display, Input and Application.
 */
#include <SDL2/SDL_image.h>

#include "base/Error.h"
#include "base/Files.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/MemoryCanvas.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace felt::test {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ThrowsMessage;

class Graphics : public EngineTest {
protected:
    // Goes through a file in the test folder because IMG_SaveJPG is given a path. Each call
    // overwrites that file, which does no harm since the bytes are returned.
    std::string BlueJpeg(int width, int height) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
        IMG_SaveJPG(surface, (folder / "blue.jpg").c_str(), 95);
        SDL_FreeSurface(surface);
        return Files::Read(folder / "blue.jpg");
    }

    // Maps the unit square onto the box, with texture corner (0, 0) at low. Swapping the
    // coordinates of low and high mirrors the box, and a null texture fills it with the plain
    // colour.
    static void DrawBox(Canvas& canvas, const Texture* texture, Vec2 low, Vec2 high, Color color = {},
                        Blend blend = Blend::Normal) {
        const auto corner = [&](float u, float v) {
            return Vertex{low + (high - low) * Vec2(u, v), {u, v}, color};
        };
        canvas.DrawQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, blend);
    }
};

TEST_F(Graphics, PngKeepsEveryPixelAndJpegIsRead) {
    // The pixel {1, 2, 3, 4} would be lost if colours were multiplied by alpha on the way: 1 * 4 /
    // 255 rounds to 0.
    const std::vector<Pixel> pixels = {kRed, kGreen, kBlue, {1, 2, 3, 4}, {}, kWhite};
    const auto png =
        std::dynamic_pointer_cast<Texture>(Assets::Decode("a.PNG", Texture(3, 2, pixels).EncodePng()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(png->Pixels(), pixels));

    const auto jpeg = Texture::Decode(BlueJpeg(5, 9));
    EXPECT_EQ(jpeg->Height(), 9);
    // The last pixel of the last row shows whether row padding was respected: 5 RGB pixels take 15
    // bytes, which SDL pads to 16.
    EXPECT_THAT(jpeg->PixelAt(4, 8), IsAbout(kBlue));
}

TEST_F(Graphics, MalformedAndOversizedImagesAreErrorsThatNameTheFile) {
    const std::string png = Filled(64, 64, kRed)->EncodePng(), jpeg = BlueJpeg(64, 64);
    const auto patched = [](std::string bytes, size_t at, std::string_view with) {
        return bytes.replace(at, with.size(), with);
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a PNG or JPEG"},
        {"GIF89a", "not a PNG or JPEG"},
        {png.substr(0, 14), "ends too early"},
        {png.substr(0, png.size() / 2), "malformed"},
        {jpeg.substr(0, jpeg.size() - 20), "ends too early"},
        {"\xFF\xD8 nothing more", "malformed"},
        {patched(png, 16, std::string("\0\0\x3F\0\0\0\x3F\0", 8)), "16128 by 16128"},
        {patched(jpeg, jpeg.find("\xFF\xC0") + 5, "\xF0\x01\xF0\x01"), "61441 by 61441"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { Assets::Decode("bad.png", bytes); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("bad.png"), HasSubstr(reason))));
    }
}

TEST_F(Graphics, ADestroyedTextureDrawsNothingAndRefusesUse) {
    const auto texture = Filled(2, 2, kRed);
    // One pixel cannot fill 3 by 3, and in a texture 2 wide the valid columns are 0 and 1.
    EXPECT_THROW(texture->SetPixels(3, 3, {kRed}), Error);
    EXPECT_THROW(texture->PixelAt(2, 0), Error);
    texture->Destroy();
    EXPECT_THROW(texture->EncodePng(), Error);

    MemoryCanvas canvas(2, 2);
    // Drawing with a destroyed texture is skipped without an error, unlike the direct call above,
    // so the canvas stays black.
    DrawBox(canvas, texture.get(), {0, 0}, {2, 2});
    EXPECT_THAT(std::move(canvas).ToTexture()->PixelAt(1, 1), kBlack);
}

TEST_F(Graphics, TrianglesThatShareAnEdgeCoverEachPixelOnce) {
    MemoryCanvas canvas(8, 8);
    // Half-transparent white over black gives 128 once. A pixel on the diagonal would come to
    // about 191 if both triangles covered it and stay 0 if neither did. The box runs from right to
    // left, so reversed corners are covered as well.
    DrawBox(canvas, nullptr, {8, 0}, {0, 8}, {1, 1, 1, 0.5f});
    const auto picture = std::move(canvas).ToTexture();
    for (const Pixel& pixel : picture->Pixels()) ASSERT_THAT(pixel, IsAbout({128, 128, 128, 255}));
}

TEST_F(Graphics, TexturesAreTintedFilteredAndBlended) {
    const Texture corners(2, 2, {kRed, kGreen, kBlue, kWhite}), fading(2, 1, {kRed, {0, 255, 0, 0}});
    MemoryCanvas canvas(3, 4);
    DrawBox(canvas, &corners, {0, 0}, {2, 2}, {1, 1, 0.5f, 1});
    // The middle of three pixels samples halfway between opaque red and clear green. Weighting
    // colours by alpha gives half-opaque red, 128 over black; averaging them plainly would mix in
    // green.
    DrawBox(canvas, &fading, {0, 2}, {3, 3});
    DrawBox(canvas, nullptr, {0, 3}, {1, 4}, {1, 0, 0, 1});
    // Adds half of yellow to red: 255 + 128 is capped at 255, and green rises from 0 to 128.
    DrawBox(canvas, nullptr, {0, 3}, {1, 4}, {1, 1, 0, 0.5f}, Blend::Additive);

    const auto picture = std::move(canvas).ToTexture();
    EXPECT_THAT(picture->PixelAt(1, 0), kGreen);
    EXPECT_THAT(picture->PixelAt(0, 1), IsAbout({0, 0, 128, 255}));
    EXPECT_THAT(picture->PixelAt(1, 2), IsAbout({128, 0, 0, 255})) << "a clear pixel lends no colour";
    EXPECT_THAT(picture->PixelAt(0, 3), IsAbout({255, 128, 0, 255}));
}

TEST_F(Graphics, WildCoordinatesStayInsideTheCanvas) {
    const auto texture = Filled(2, 2, kGreen);
    MemoryCanvas canvas(4, 4);
    DrawBox(canvas, texture.get(), {-1e6f, -1e6f}, {1e6f, 1e6f});
    // Boxes with such corners must leave no mark, so the green drawn before them still shows at
    // (3, 3).
    for (const float wild : {NAN, INFINITY, 1e30f}) DrawBox(canvas, nullptr, {0, 0}, {wild, wild});
    // A sliver with almost no area and a NaN tint tests the divisions and the conversion to bytes,
    // where C++ leaves a NaN undefined.
    DrawBox(canvas, texture.get(), {0.5f, 0.5f}, {0.5f + 1e-7f, 4}, {NAN, 1, NAN, 1});
    EXPECT_THAT(std::move(canvas).ToTexture()->PixelAt(3, 3), kGreen);
}

TEST_F(Graphics, WithoutAWindowPaintersRunOnlyForACaptureFromBackToFront) {
    Trace trace;
    Display::AddPainter(Display::Layer::Ui, [&](Canvas&) { trace.push_back("ui"); });
    // Registered after the Ui painter yet run before it, since the layer decides the order. Its
    // exception is recorded and does not keep the Ui painter from running.
    Display::AddPainter(Display::Layer::Scene, [&](Canvas&) {
        trace.push_back("scene");
        throw Error("broken painter");
    });
    RunFrames(3);
    EXPECT_THAT(trace, IsEmpty());

    EXPECT_THROW(Display::SetSize(0, 10), Error);
    Display::SetSize(40, 30);
    EXPECT_EQ(Display::Capture()->Height(), 30);
    EXPECT_THAT(trace, ElementsAre("scene", "ui"));
    EXPECT_THAT(Errors(), ElementsAre("broken painter"));
}

TEST_F(Graphics, AKeyIsDownForOneFrameAndASuspendedAppGetsNoInput) {
    Input::Press(Input::Key::Escape);
    RunFrames();
    EXPECT_TRUE(Input::WentDown(Input::Key::Escape));
    EXPECT_FALSE(Input::WentDown(Input::Key::Return));

    Application::SetRunInBackground(false);
    Application::SetPaused(true);
    // Input that arrives while the app is suspended is dropped, not kept for the resume: the next
    // frame sees neither the key nor the click, and the pointer stays at 0.
    Input::Press(Input::Key::Escape);
    Input::Click({5, 5});
    Application::SetPaused(false);
    RunFrames();
    EXPECT_FALSE(Input::WentDown(Input::Key::Escape));
    EXPECT_EQ(Input::PointerPosition(), Vec2(0));
}

}  // namespace
}  // namespace felt::test
