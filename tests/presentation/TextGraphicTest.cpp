/*
 * Checks how text is measured, cut and drawn, and how a gradient recolours a mesh. The text tests
 * set the fields of a real component and read back widths, strings or captured pixels. The
 * gradient tests skip drawing: they pass two hand-made quads to ModifyMesh and compare one colour
 * channel of the resulting vertices.
 */
#include "engine/render/TextGraphic.h"

#include "base/Files.h"
#include "engine/graphics/Display.h"
#include "engine/render/Camera.h"
#include "presentation/effects/GradientColor.h"
#include "presentation/text/QDTextExtension.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using namespace engine;
using namespace QDTextExtension;
using Mode = GradientColor::GradientMode;
using Direction = GradientColor::GradientDirection;

class TextComponent : public EngineTest {
protected:
    std::shared_ptr<TextGraphic> text = Add<TextGraphic>();
};

TEST_F(TextComponent, WidthsAddUpAndACutFallsBetweenCharacters) {
    // The last character takes four bytes in UTF-8, so a cut that counted bytes would leave a
    // broken piece of it.
    text->text = "iW牌\U0001D400";
    text->fontSize = 40;
    const int firstTwo = GetTextLeng(*text, "i") + GetTextLeng(*text, "W");
    const int whole = GetTextLeng(*text);
    EXPECT_EQ(GetTextLeng(*text, "iW牌"), firstTwo + 40);

    EXPECT_EQ(StripLength(*text, 1), "");
    EXPECT_EQ(StripLength(*text, firstTwo - 1), "i");
    EXPECT_EQ(StripLength(*text, firstTwo), "iW");
    // One pixel too few drops the whole last character, not a part of it.
    EXPECT_EQ(StripLength(*text, whole - 1), "iW牌");
    EXPECT_EQ(StripLength(*text, whole), text->text);

    StringIntercept(*text, whole, "...");
    EXPECT_EQ(GetTextLeng(*text), whole);
    StringIntercept(*text, firstTwo + 40, "");
    EXPECT_EQ(text->text, "iW牌");
    // The suffix counts towards the width: "iW" alone would fit, but with the dots only "i" is
    // left.
    StringIntercept(*text, firstTwo, "..");
    EXPECT_EQ(text->text, "i..");

    const int normal = GetTextLeng(*text, "poker");
    text->fontStyle = TextGraphic::FontStyle::Bold;
    EXPECT_GT(GetTextLeng(*text, "poker"), normal);
}

TEST_F(TextComponent, DrawsItsGradientAndIsLaidOutOnlyWhenItChanges) {
    Display::SetSize(480, 120);
    // Half the display's height, so one unit of the scene is one pixel.
    Camera::Main()->SetOrthographicSize(60);
    text->text = "Royal pairs";
    text->fontSize = 72;
    text->size = {480, 110};
    text->alignment = TextAlign::Center;
    const auto count = [](auto matches) {
        return std::ranges::count_if(Display::Capture()->Pixels(), matches);
    };
    const auto isLit = [](Pixel pixel) { return pixel.r > 128; };
    const auto plain = count(isLit);
    EXPECT_GT(plain, 2000);

    const int64_t layouts = TextLayout::Count();
    const auto gradient = text->Owner().AddComponent<GradientColor>();
    // Both colours have full red and no blue. The number of lit pixels therefore hardly changes,
    // and any blue left would come from the text's own white.
    gradient->firstColor = {1, 1, 0, 1};
    gradient->secondColor = {1, 0, 0, 1};
    Files::Replace(ScreenshotPath("text-gradient.png"), Display::Capture()->EncodePng());
    EXPECT_NEAR(count(isLit), plain, plain / 50);
    EXPECT_EQ(count([](Pixel pixel) { return pixel.b > 0; }), 0);
    // Six vertices for each of the ten visible characters; the space adds none.
    EXPECT_EQ(text->BuildMesh().Vertices().size(), 6u * 10);
    // Neither the gradient nor further captures may lay the text out again, since only vertex
    // colours change.
    EXPECT_EQ(TextLayout::Count(), layouts);

    text->text = "";
    EXPECT_EQ(count(isLit), 0);
}

class Gradient : public EngineTest {
protected:
    // One channel of two quads that lie on a diagonal of the graphic's upper left quarter.
    std::vector<int> Channel(uint8_t Pixel::*channel, Pixel own = {255, 255, 255, 255}, float side = 25) {
        VertexStream mesh;
        mesh.AddQuad({-50, 50 - side, side, side}, kWholeTexture, own);
        mesh.AddQuad({side - 50, 50 - 2 * side, side, side}, kWholeTexture, own);
        gradient->ModifyMesh(mesh);
        std::vector<int> values;
        // A quad gives six vertices, for two triangles: upper left, upper right, lower right, then
        // lower right, lower left, upper left. The expected lists below follow this order.
        for (const GraphicVertex& vertex : mesh.Vertices()) values.push_back(vertex.color.*channel);
        return values;
    }

    std::shared_ptr<GradientColor> gradient = Add<Graphic>()->Owner().AddComponent<GradientColor>();
};

TEST_F(Gradient, SpansEachQuadAllOfThemOrTheWholeRectangle) {
    gradient->firstColor = {0, 0, 0, 1};
    // Red runs from 0 to 40 over the whole span, so a vertex's red shows how far along it lies.
    // Over the full rectangle, 100 wide, the first quad ends at a quarter, 10, and the second at a
    // half, 20.
    gradient->secondColor = {40 / 255.f, 0, 0, 1};
    for (const auto& [mode, direction, reds] : std::vector<std::tuple<Mode, Direction, std::vector<int>>>{
             {Mode::Local, Direction::Vertical, {0, 0, 40, 40, 40, 0, 0, 0, 40, 40, 40, 0}},
             {Mode::Local, Direction::Horizontal, {0, 40, 40, 40, 0, 0, 0, 40, 40, 40, 0, 0}},
             {Mode::GlobalTextArea, Direction::Vertical, {0, 0, 20, 20, 20, 0, 20, 20, 40, 40, 40, 20}},
             {Mode::GlobalFullRect, Direction::Horizontal, {0, 10, 10, 10, 0, 0, 10, 20, 20, 20, 10, 10}},
         }) {
        gradient->gradientMode = mode;
        gradient->gradientDirection = direction;
        EXPECT_EQ(Channel(&Pixel::r), reds);
    }

    gradient->gradientMode = Mode::GlobalTextArea;
    gradient->firstColor.g = 1;
    // With a side of 0 all vertices share one point and the span has no length. The first colour
    // must come out, without a division by zero.
    EXPECT_THAT(Channel(&Pixel::g, {}, 0), testing::Each(255));
    gradient->SetEnabled(false);
    EXPECT_THAT(Channel(&Pixel::r), testing::Each(255));
}

TEST_F(Gradient, CombinesWithTheGraphicsOwnColourAndAlpha) {
    const Pixel own{100, 250, 0, 101};
    // All four channels become 0.2, or 51 of 255. By default the colour replaces the graphic's
    // own, while alpha is multiplied: 0.2 * 101 gives 20.
    gradient->firstColor = Color() * 0.2f;
    EXPECT_EQ(Channel(&Pixel::r, own)[0], 51);
    EXPECT_EQ(Channel(&Pixel::a, own)[0], 20);
    gradient->useGraphicAlpha = false;
    EXPECT_EQ(Channel(&Pixel::a, own)[0], 51);
    gradient->colorMode = GradientColor::ColorMode::Additive;
    EXPECT_EQ(Channel(&Pixel::r, own)[0], 151);
    // 250 + 51 stops at 255 and doesn't wrap round.
    EXPECT_EQ(Channel(&Pixel::g, own)[0], 255);
    gradient->colorMode = GradientColor::ColorMode::Multiply;
    EXPECT_EQ(Channel(&Pixel::r, own)[0], 20);
}

}  // namespace
}  // namespace felt::test
