#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

struct _PangoLayout;

namespace felt::engine {

// Natural is left for a paragraph that runs from the left, and right for one that runs from the right.
enum class TextAlign { Natural, Left, Center, Right };

struct TextStyle {
    std::string font;  // a family's name; the app's own fonts supply whatever it lacks
    float size = 24;
    Color color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Natural;  // of the lines that begin in this style

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
};

// Text that is shaped, ordered and broken into lines, once. Its coordinates are in the unit of the font
// size, from the top left of its box. The fonts are loaded when the first one is made. Main thread only.
class TextLayout {
public:
    // More than this is cut off: no screen could show it.
    static constexpr size_t kMaxBytes = 32768;

    // The lines are aligned within `width`, or within the longest of them when there is none.
    explicit TextLayout(const std::vector<TextRun>& runs, std::optional<float> width = {}, bool wrap = true);

    // The width of the longest line and the height of them all.
    Vec2 Size() const { return mSize; }

    // The text of each line, in reading order.
    std::vector<std::string> Lines() const;

    // Around the ink of each glyph that has any; a letter and its marks are one glyph.
    std::vector<Rect> GlyphBoxes() const;

    // The characters that no font has.
    int MissingGlyphs() const;

    struct Picture {
        std::shared_ptr<Texture> texture;  // null when there is nothing to see
        Rect bounds;                       // what it covers; its corners lie on whole pixels
    };

    // At `scale` pixels a unit, or at fewer where the picture would be huge.
    Picture Render(float scale = 1) const;

    // How far one character on its own moves the pen.
    static float Advance(char32_t character, const TextStyle& style);

    // How many layouts have been made so far.
    static int64_t Count();

private:
    struct Line {
        Vec2 pen;     // where its baseline begins
        float shift;  // from where Pango has it
    };

    void PlaceLines(const std::vector<TextRun>& runs, std::optional<float> width);

    std::shared_ptr<_PangoLayout> mLayout;
    std::vector<Line> mLines;
    Vec2 mSize{0};
    Vec2 mInkMin{0};
    Vec2 mInkMax{0};
};

}  // namespace felt::engine
