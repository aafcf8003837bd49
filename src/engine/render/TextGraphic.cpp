/*
 * Renders text into one picture and shows it through one quad, or one for each glyph when a
 * modifier is present. LaidOut keeps the layout for both the texture and the mesh, so the two
 * match.
 */
#include "engine/render/TextGraphic.h"

#include <cmath>

namespace felt::engine {
namespace {

// The smoothed edge of a glyph reaches into the pixels that its ink only touches.
Rect OnWholePixels(const Rect& box) {
    // A box from 1.3 to 3.7 becomes 1 to 4: the start is rounded down and the end up.
    const Vec2 first = glm::floor(Vec2(box.x, box.y));
    const Vec2 size = glm::ceil(Vec2(box.x + box.width, box.y + box.height)) - first;
    return {first.x, first.y, size.x, size.y};
}

}  // namespace

int TextGraphic::Advance(char32_t character) const {
    return static_cast<int>(std::lround(TextLayout::Advance(character, Style())));
}

void TextGraphic::Populate(VertexStream& mesh) const {
    const Layout& layout = LaidOut();
    if (!layout.picture.texture) return;
    if (!HasModifier()) return AddPart(mesh, layout.picture.bounds);
    for (const Rect& glyph : layout.glyphs) AddPart(mesh, OnWholePixels(glyph));
}

// The layout counts from the top left downwards, and the mesh from the centre upwards.
void TextGraphic::AddPart(VertexStream& mesh, const Rect& part) const {
    // Reads mLayout directly, so LaidOut must have run before, as it does in Populate.
    const Rect& whole = mLayout->picture.bounds;
    const float bottom = part.y + part.height;
    // In a picture 100 high from y = 0, a part from 20 to 40 gets a bottom of 1 - 40 / 100 = 0.6
    // and a height of 0.2.
    const Rect uv{(part.x - whole.x) / whole.width, 1 - (bottom - whole.y) / whole.height,
                  part.width / whole.width, part.height / whole.height};
    mesh.AddQuad({part.x - size.x / 2, size.y / 2 - bottom, part.width, part.height}, uv, Pixel::From(color));
}

TextStyle TextGraphic::Style() const {
    TextStyle style;
    style.font = font;
    style.size = static_cast<float>(fontSize);
    style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    style.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    style.align = alignment;
    return style;
}

const TextGraphic::Layout& TextGraphic::LaidOut() const {
    const TextStyle style = Style();
    // Colour and height are not compared, since AddPart applies them afresh to each mesh.
    if (!mLayout || mLayout->source.text != text || mLayout->source.style != style ||
        mLayout->width != size.x) {
        const TextLayout layout({{text, style}}, size.x);
        mLayout = Layout{{text, style}, size.x, layout.Render(), layout.GlyphBoxes()};
    }
    return *mLayout;
}

}  // namespace felt::engine
