/*
 * Gives scripts textures, whose pixels they read and write as Color values, and a Screen table
 * with the display size and a capture function.
 */
#include "engine/graphics/Display.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using namespace engine;

std::vector<Color> GetPixels(Texture& texture) {
    std::vector<Color> colors;
    // The colors are converted copies in the order of Pixels(), so changing the list leaves the
    // texture as it was until SetPixels is called.
    for (const Pixel& pixel : texture.Pixels()) colors.push_back(pixel.ToColor());
    return colors;
}

void SetPixels(Texture& texture, const std::vector<Color>& colors) {
    std::vector<Pixel> pixels;
    for (const Color& color : colors) pixels.push_back(Pixel::From(color));
    // The texture keeps its size, so the list should hold width times height colors: a 4 by 2
    // texture takes 8.
    texture.SetPixels(texture.Width(), texture.Height(), std::move(pixels));
}

}  // namespace

void BindScreen(ScriptState& vm) {
    Class<Texture, Asset>(vm, "Texture")
        .Constructors<Texture(int, int)>()
        .Function("Decode", &Texture::Decode)
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Method("GetPixel", [](Texture& self, int x, int y) { return self.PixelAt(x, y).ToColor(); })
        .Method("GetPixels", &GetPixels)
        .Method("SetPixels", &SetPixels)
        .Method("EncodePng", &Texture::EncodePng)
        .Method("Destroy", &Texture::Destroy);

    Table(vm, "Screen")
        .StaticProperty("width", &Display::Width)
        .StaticProperty("height", &Display::Height)
        .Function("Capture", &Display::Capture);
}

}  // namespace felt::script
