#include "ui/widgets/TextField.h"

#include "support/UiTest.h"
#include "ui/text/TagParser.h"

namespace felt::test {
namespace {

using namespace ui;
using engine::TextLayout;

using TextFields = UiTest;

// Each run as its text, with a letter in front for each way in which its style differs from the plain one.
std::string Described(std::string_view text) {
    std::string described;
    for (const auto& [piece, style] : TagParser::ToRuns(text, {})) {
        described += fmt::format("<{}{}{}{}{}:{}>", style.bold ? "b" : "", style.italic ? "i" : "",
                                 style.color == Color{1, 0, 0, 1} ? "r" : "", style.size == 40 ? "s" : "",
                                 style.align == engine::TextAlign::Right ? "a" : "", piece);
    }
    return described;
}

TEST(RichText, BuiltInTagsNestAndAnythingElseStaysText) {
    const std::pair<const char*, const char*> cases[] = {
        {"a[b]b[color=#FF0000]c[/color][/B]d", "<:a><b:b><br:c><:d>"},
        {"[b]a[i]b[/b]c", "<b:a><bi:b><i:c>"},
        {"[align=right]\n[size=40]a[/size][/align]", "<a:\n><sa:a>"},
        {"[x]a[/b][color=red][size=]", "<:[x]a[/b][color=red][size=]>"},
        {"\\[b]a[[b]b]][", "<:[b]a[><b:b]][>"},
        {"[][/][=]", "<:[][/][=]>"},
    };
    for (const auto& [text, runs] : cases) EXPECT_EQ(Described(text), runs) << text;
}

TEST_F(TextFields, HandlersReplaceTheirTagsOnceInRichFieldsOnly) {
    TagParser::Default()->SetHandler("Chips", [](const std::string&, bool end, const std::string& count) {
        return end ? "[/b][chips]" : "[b]" + count + " ";
    });
    const auto field = std::make_shared<TextField>();
    field->SetText("[chips=5]won[/CHIPS]");
    EXPECT_THAT(field->Layout().Lines(), ElementsAre(field->Text()));
    field->SetRich(true);
    EXPECT_THAT(field->Layout().Lines(), ElementsAre("5 won[chips]"));
}

TEST_F(TextFields, TextIsLaidOutOnlyWhenItIsNeededAndHasChanged) {
    const auto main = Show(R"("children": [{"type": "text", "name": "t", "fill": true, "text": "Hello"}])");
    const auto field = main->GetChild<TextField>("t");
    RunFrames(3);
    EXPECT_EQ(TextLayout::Count(), 0);

    engine::Display::Capture();
    field->SetText("Hello");
    field->SetFormat(field->Format());
    main->SetScale({2, 2});
    engine::Display::Capture();
    EXPECT_EQ(TextLayout::Count(), 1);

    field->SetText("Hello there, how do you do?");
    EXPECT_EQ(field->Layout().Lines().size(), 2u);
    main->SetSize({400, 100});
    EXPECT_EQ(field->Layout().Lines().size(), 1u);
}

TEST_F(TextFields, TextIsAlignedInItsBoxAndShrinksToFit) {
    const auto field =
        Show(R"("children": [{"type": "text", "name": "t", "fill": true, "text": "■", "fontSize": 40,
        "color": "#00ff00", "align": "right", "valign": "bottom"}])")
            ->GetChild<TextField>("t");
    const Rect ink = field->Layout().GlyphBoxes().at(0);
    EXPECT_GT(ink.x, 150);
    EXPECT_EQ(PixelAt(ink.x + ink.width / 2, 100 - field->TextSize().y + ink.y + ink.height / 2), kGreen);

    field->SetWrap(false);
    field->SetText("Much too long");
    EXPECT_GT(field->TextSize().x, 200);
    field->SetShrink(true);
    EXPECT_NEAR(field->TextSize().x, 189, 11);
}

}  // namespace
}  // namespace felt::test
