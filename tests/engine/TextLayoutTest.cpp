/*
 * Lays out short texts and checks the measured result: sizes, line breaks, glyph boxes, rendered
 * pixels and the Arabic letter forms. Most tests go through Laid, which makes a layout of a single
 * styled run. Expected positions come from the layout's own measurements, so they don't depend on
 * a font's exact numbers.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Arabic.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using namespace engine;

TextLayout Laid(std::string text, std::optional<float> width = {}, TextStyle style = {}) {
    return TextLayout({{std::move(text), std::move(style)}}, width);
}

TEST(TextLayout, EveryLanguageOfTheGameHasItsGlyphs) {
    for (const char* font : {"", "Arial", "No Such Font"}) {
        const auto layout =
            Laid("更新提示！ Sürüm açılıyor İĞŞ تحديث الإصدار ประกาศ हिन्दी বাংলা ♠♥♦♣", {}, {font});
        EXPECT_EQ(layout.MissingGlyphs(), 0) << font;
    }
    EXPECT_EQ(Laid("\U0010FFF0").MissingGlyphs(), 1);
}

TEST(TextLayout, ThaiWrapsBetweenWordsThoughItHasNoBlanks) {
    // Wide enough for the first word and two characters of the second, so a break at any character
    // would leave those two on the first line.
    const float width = Laid("กรุณาตรวจสอบเค").Size().x;
    EXPECT_THAT(Laid("กรุณาตรวจสอบเครือข่าย", width).Lines(), ElementsAre("กรุณาตรวจสอบ", "เครือข่าย"));
}

TEST(TextLayout, ArabicIsJoinedAndBeginsAtTheRight) {
    // Joined forms are narrower: three joined letters take less room than two separate ones.
    EXPECT_LT(Laid("ببب").Size().x, 2 * TextLayout::Advance(U'ب', {}));

    // The tall, thin letter is read first.
    const auto boxes = Laid("اب", 400).GlyphBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    const auto [left, right] = std::minmax(boxes[0], boxes[1], [](Rect a, Rect b) { return a.x < b.x; });
    EXPECT_LT(right.width, left.width);
    EXPECT_NEAR(right.x + right.width, 400, 4);
}

TEST(TextLayout, EachLineTakesTheAlignmentThatItBeginsIn) {
    const TextLayout layout(
        {{"H\n", {}}, {"H\n", {.align = TextAlign::Center}}, {"H", {.align = TextAlign::Right}}}, 200);
    const auto boxes = layout.GlyphBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    // The room beside one letter. Centring shifts it by half of this and right alignment by the
    // whole.
    const float spare = 200 - TextLayout::Advance('H', {});
    EXPECT_NEAR(boxes[1].x - boxes[0].x, spare / 2, 0.1);
    EXPECT_NEAR(boxes[2].x - boxes[0].x, spare, 0.1);
}

TEST(TextLayout, ThePictureHoldsTheInkInItsColourAtTheScaleAskedFor) {
    const auto layout = Laid("I", {}, {.size = 60, .color = {1, 0, 0, 1}, .bold = true});
    const auto [texture, bounds] = layout.Render(2);
    const Rect ink = layout.GlyphBoxes().at(0);
    EXPECT_NEAR(bounds.x, ink.x, 1.5);
    EXPECT_NEAR(texture->Height(), ink.height * 2, 5);
    EXPECT_EQ(texture->PixelAt(texture->Width() / 2, texture->Height() / 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(texture->PixelAt(0, 0).a, 0);
    EXPECT_FALSE(Laid(" \n").Render().texture);
}

TEST(TextLayout, HostileTextAndSizesAreSurvived) {
    // The explicit length keeps the zero byte in the input. The layout drops it, and the invalid
    // last byte becomes U+FFFD.
    EXPECT_THAT(Laid(std::string("a\0b\xFF", 4)).Lines(), ElementsAre("ab\uFFFD"));
    EXPECT_EQ(Laid(std::string(1 << 20, 'x')).Lines().at(0).size(), TextLayout::kMaxBytes);
    for (const float wild : {NAN, -5.f, 1e30f}) {
        const auto texture = Laid("Wide", wild, {.size = wild}).Render(0.1f).texture;
        EXPECT_TRUE(!texture || texture->Width() < 5000);
    }
    EXPECT_LT(Laid(std::string(2000, 'x')).Render(1000).texture->Width(), 5000);
}

TEST(Arabic, VisualOrderJoinsTheLettersAndKeepsNumbersReadable) {
    EXPECT_FALSE(Arabic::HasLetters("abc ١٢٣ 中"));
    EXPECT_TRUE(Arabic::HasLetters("a ب"));
    // Lam and alef merge into one glyph, so four letters give three, reversed, while 12 keeps its
    // digit order.
    EXPECT_EQ(Arabic::ToVisualOrder("سلام 12"), "12 \uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(Arabic::Joined("سلام 12"), "\uFEB3\uFEFC\uFEE1 12");
    // The vowel mark does not break the join. Alef does not connect onward, so the last letter
    // takes its isolated form.
    EXPECT_EQ(Arabic::Joined("بَاب"), "\uFE91\u064E\uFE8E\uFE8F");
    EXPECT_EQ(Arabic::Joined(""), "");
}

}  // namespace
}  // namespace felt::test
