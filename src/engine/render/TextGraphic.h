#pragma once

#include <optional>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"

namespace felt::engine {

// The text component: lines wrapped to the graphic's width, from its top down. The text is laid out
// again only when something that shapes it has changed.
class TextGraphic final : public Graphic {
public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

    std::string text;
    std::string font;
    int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlign alignment = TextAlign::Natural;

    // How many pixels one character on its own moves the pen, in this font, size and style.
    int Advance(char32_t character) const;

    const Texture* GetTexture() const override { return LaidOut().picture.texture.get(); }

private:
    struct Layout {
        TextRun source;
        float width = 0;
        TextLayout::Picture picture;
        std::vector<Rect> glyphs;
    };

    // A modifier gets one quad a glyph; without one, a single quad shows the same.
    void Populate(VertexStream& mesh) const override;

    void AddPart(VertexStream& mesh, const Rect& part) const;
    TextStyle Style() const;
    const Layout& LaidOut() const;

    mutable std::optional<Layout> mLayout;
};

}  // namespace felt::engine
