/*
 * Lays text out with Pango and draws it with Cairo. The constructor cleans the runs, gives Pango
 * their joined text with attributes for each run, and then places the lines itself, noting the
 * bounds of their ink. The other methods read that result and match mLines to Pango's own lines by
 * order, so the layout must not change once it is built.
 */
#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Text.h"

namespace felt::engine {
namespace {

constexpr const char* kAppFonts = "Noto Sans,Noto Sans Arabic,Noto Sans Thai,WenQuanYi Micro Hei";
constexpr float kMaxFontSize = 1000;
constexpr float kMaxWrapWidth = 100000;
constexpr float kMaxPictureSide = 4096;

int64_t sCount = 0;

// Ties a C object to the function that releases it, so that it is freed on every way out,
// exceptions included.
template <class T>
auto Owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

int ToPango(float value, float most) {
    // Whatever is not above 1, NaN included, becomes 1, and the upper limit keeps the product
    // within an int. With a limit of 1000, 24 gives 24576 and 5000 gives 1024000.
    return static_cast<int>((value > 1 ? std::min(value, most) : 1) * PANGO_SCALE);
}

// The shift moves a box sideways only, from where Pango has its line to where the line is placed.
Rect FromPango(const PangoRectangle& box, float shift) {
    return {FromPango(box.x) + shift, FromPango(box.y), FromPango(box.width), FromPango(box.height)};
}

// Unhinted, so that one layout holds at every scale.
PangoContext* MakeContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const auto options = Owned(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    // Rounded positions would fit the glyphs to whole units at scale 1 and show as uneven gaps at
    // others.
    pango_context_set_round_glyph_positions(context, false);
    return context;
}

PangoContext* Context() {
    static PangoContext* const context = MakeContext();
    return context;
}

auto FontOf(const TextStyle& style) {
    auto font = Owned(pango_font_description_new(), pango_font_description_free);
    // Pango tries the families in order, so the style's own font goes before the app's. An empty
    // name adds no comma.
    const std::string families = (style.font.empty() ? "" : Text::ValidUtf8(style.font) + ",") + kAppFonts;
    pango_font_description_set_family(font.get(), families.c_str());
    // An absolute size is not in points, so the resolution of the font map does not change it.
    pango_font_description_set_absolute_size(font.get(), ToPango(style.size, kMaxFontSize));
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

void AddStyle(PangoAttrList* list, const TextStyle& style, size_t begin, size_t end) {
    // Spreads 8 bits over the 16 that Pango takes: 255 becomes 65535 and 128 becomes 32896.
    constexpr int kWiden = 0x101;
    const Pixel color = Pixel::From(style.color);
    for (PangoAttribute* attribute :
         {pango_attr_font_desc_new(FontOf(style).get()),
          pango_attr_foreground_new(color.r * kWiden, color.g * kWiden, color.b * kWiden),
          pango_attr_foreground_alpha_new(std::max(1, color.a * kWiden)),  // Pango takes 0 for "not set"
          pango_attr_underline_new(style.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE)}) {
        // The range is in bytes of the joined text, without its end. The list owns the attribute
        // once it is inserted.
        attribute->start_index = begin;
        attribute->end_index = end;
        pango_attr_list_insert(list, attribute);
    }
}

// Pango takes nothing but UTF-8 without NUL.
std::vector<TextRun> Cleaned(const std::vector<TextRun>& runs) {
    std::vector<TextRun> cleaned;
    size_t room = TextLayout::kMaxBytes;
    for (const auto& [text, style] : runs) {
        if (room == 0) break;
        // Cut first and mended after, so that a character split at the limit does not reach Pango
        // broken. After a run of 30000 bytes, the next one keeps at most 2768.
        cleaned.push_back({Text::ValidUtf8(std::string_view(text).substr(0, room)), style});
        std::erase(cleaned.back().text, '\0');
        room -= std::min(room, text.size());
    }
    // SetRuns and SpareShare count on at least one run.
    if (cleaned.empty()) cleaned.emplace_back();
    return cleaned;
}

void SetRuns(PangoLayout* layout, const std::vector<TextRun>& runs) {
    const auto attributes = Owned(pango_attr_list_new(), pango_attr_list_unref);
    std::string text;
    for (const TextRun& run : runs) {
        AddStyle(attributes.get(), run.style, text.size(), text.size() + run.text.size());
        text += run.text;
    }
    // The layout's own font serves where no attribute reaches: an empty text still gets the height
    // of a line in the last run's style.
    pango_layout_set_font_description(layout, FontOf(runs.back().style).get());
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attributes.get());
}

// How much of the spare width goes to the left of a line.
float SpareShare(const PangoLayoutLine& line, const std::vector<TextRun>& runs) {
    auto run = runs.begin();
    // Finds the run that holds the line's first byte. With runs of 5 and 3 bytes, a line that
    // starts at byte 6 belongs to the second. The search stops at the last run, which also takes
    // an empty line at the very end.
    for (size_t at = line.start_index; run + 1 != runs.end() && at >= run->text.size(); ++run) {
        at -= run->text.size();
    }
    const TextAlign align = run->style.align;
    if (align == TextAlign::Natural) return line.resolved_dir == PANGO_DIRECTION_RTL ? 1 : 0;
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

auto Walk(PangoLayout* layout) {
    return Owned(pango_layout_get_iter(layout), pango_layout_iter_free);
}

// Cairo's pixels are premultiplied words.
std::shared_ptr<Texture> ToTexture(const std::vector<uint32_t>& words, int width, int height) {
    std::vector<Pixel> pixels(words.size());
    std::ranges::transform(words, pixels.begin(), [](uint32_t word) {
        const uint32_t alpha = word >> 24;
        const auto channel = [=](int shift) {
            // Undoes the premultiplying: a channel of 64 under an alpha of 128 becomes 127. It
            // divides by alpha, so it is called only where alpha is not 0.
            return static_cast<uint8_t>((word >> shift & 0xFF) * 255 / alpha);
        };
        return alpha ? Pixel{channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)} : Pixel{};
    });
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

}  // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, std::optional<float> width, bool wrap)
    : mLayout(pango_layout_new(Context()), g_object_unref) {
    ++sCount;
    const std::vector<TextRun> cleaned = Cleaned(runs);
    SetRuns(mLayout.get(), cleaned);
    // Without wrapping Pango gets no width and breaks lines only where the text does, but they are
    // still aligned within the width.
    if (width && wrap) {
        pango_layout_set_width(mLayout.get(), ToPango(*width, kMaxWrapWidth));
        pango_layout_set_wrap(mLayout.get(), PANGO_WRAP_WORD_CHAR);
    }
    PlaceLines(cleaned, width);
}

// Pango knows one alignment for a whole layout, so the lines are placed here.
void TextLayout::PlaceLines(const std::vector<TextRun>& runs, std::optional<float> width) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(mLayout.get(), nullptr, &logical);
    mSize.y = FromPango(logical.height);
    const float boxWidth = width.value_or(FromPango(logical.width));

    // The bounds start inside out, so the first line with ink sets both corners. If no line has
    // any they stay so, and Render returns an empty picture.
    mInkMin = Vec2(std::numeric_limits<float>::max());
    mInkMax = -mInkMin;
    const auto walk = Walk(mLayout.get());
    do {
        pango_layout_iter_get_line_extents(walk.get(), &ink, &logical);
        const float lineWidth = FromPango(logical.width);
        // In a box of 100, a centred line of 60 starts at 20. One of 120 starts at -10 and sticks
        // out evenly on both sides.
        const float x =
            (boxWidth - lineWidth) * SpareShare(*pango_layout_iter_get_line_readonly(walk.get()), runs);
        mLines.push_back(
            {{x, FromPango(pango_layout_iter_get_baseline(walk.get()))}, x - FromPango(logical.x)});
        mSize.x = std::max(mSize.x, lineWidth);
        if (const Rect box = FromPango(ink, mLines.back().shift); box.width > 0) {
            mInkMin = glm::min(mInkMin, {box.x, box.y});
            mInkMax = glm::max(mInkMax, {box.x + box.width, box.y + box.height});
        }
    } while (pango_layout_iter_next_line(walk.get()));
}

std::vector<std::string> TextLayout::Lines() const {
    std::vector<std::string> lines;
    for (GSList* item = pango_layout_get_lines_readonly(mLayout.get()); item; item = item->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(item->data);
        // Both numbers count bytes of the cleaned text. A line break itself belongs to no line.
        lines.emplace_back(pango_layout_get_text(mLayout.get()) + line->start_index, line->length);
    }
    return lines;
}

std::vector<Rect> TextLayout::GlyphBoxes() const {
    std::vector<Rect> boxes;
    const auto walk = Walk(mLayout.get());
    auto line = mLines.begin();
    do {
        // The baseline tells which line a cluster is on. PlaceLines took its values from the same
        // iterator calls, so they compare exactly, and the last line is never passed.
        const float baseline = FromPango(pango_layout_iter_get_baseline(walk.get()));
        while (line + 1 != mLines.end() && line->pen.y < baseline) ++line;
        PangoRectangle ink;
        pango_layout_iter_get_cluster_extents(walk.get(), &ink, nullptr);
        // Spaces have no ink and add no box, so boxes cannot be matched to characters by index.
        if (ink.width > 0 && ink.height > 0) boxes.push_back(FromPango(ink, line->shift));
    } while (pango_layout_iter_next_cluster(walk.get()));
    return boxes;
}

int TextLayout::MissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(mLayout.get());
}

TextLayout::Picture TextLayout::Render(float scale) const {
    // Put as a negation so that a scale of NaN ends here too.
    if (!(mInkMax.x > mInkMin.x && mInkMax.y > mInkMin.y && scale > 0)) return {};
    // The longer side decides: ink 2000 wide at scale 4 would take 8000 pixels, so the scale drops
    // to 2.048. The margin comes on top.
    scale = std::min(scale, kMaxPictureSide / std::max(mInkMax.x - mInkMin.x, mInkMax.y - mInkMin.y));

    // A clear pixel all round keeps the edge smooth when the picture is stretched.
    const Vec2 first = glm::floor(mInkMin * scale) - 1.f;
    // Two of the three are the clear edges, and the third makes up for rounding the start down. At
    // scale 1, ink from 2.6 to 5.4 gives a start of 1 and a size of 6, so pixels 1 and 6 stay
    // clear.
    const Vec2 size = glm::ceil((mInkMax - mInkMin) * scale) + 3.f;
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // Cairo draws straight into these words, so they must outlive the surface. They start at zero,
    // which is transparent.
    std::vector<uint32_t> words(Texture::CheckedArea(width, height));
    const auto surface =
        Owned(cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(words.data()),
                                                  CAIRO_FORMAT_ARGB32, width, height, width * 4),
              cairo_surface_destroy);
    const auto pen = Owned(cairo_create(surface.get()), cairo_destroy);
    // Cairo applies the later call to a point first: it is scaled, then moved by whole pixels.
    cairo_translate(pen.get(), -first.x, -first.y);
    cairo_scale(pen.get(), scale, scale);

    GSList* item = pango_layout_get_lines_readonly(mLayout.get());
    for (const Line& line : mLines) {
        // Puts the baseline on a whole pixel, so that lines look equally sharp. At scale 1.5 a
        // baseline of 21 would fall on 31.5, so it is drawn at 32, which is 21.33 in units.
        cairo_move_to(pen.get(), line.pen.x, std::round(line.pen.y * scale) / scale);
        pango_cairo_show_layout_line(pen.get(), static_cast<PangoLayoutLine*>(item->data));
        item = item->next;
    }
    // Drawing that is still pending must reach the words before they are read.
    cairo_surface_flush(surface.get());
    // Divided by the scale really used, which may be lower than the one asked for.
    return {ToTexture(words, width, height),
            {first.x / scale, first.y / scale, size.x / scale, size.y / scale}};
}

float TextLayout::Advance(char32_t character, const TextStyle& style) {
    // Builds a whole layout, so each call also raises Count. The size is the logical one, so a
    // space has an advance as well.
    return TextLayout({{Text::FromUtf32({&character, 1}), style}}).Size().x;
}

int64_t TextLayout::Count() {
    return sCount;
}

}  // namespace felt::engine
