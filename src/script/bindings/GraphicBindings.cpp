#include "engine/render/TextGraphic.h"
#include "presentation/effects/GradientColor.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using namespace engine;

void BindGradient(ScriptState& vm) {
    using Mode = GradientColor::GradientMode;
    using Direction = GradientColor::GradientDirection;
    using ColorMode = GradientColor::ColorMode;
    Enum<Mode>(vm, "GradientColor.GradientMode",
               {{"Local", Mode::Local},
                {"GlobalTextArea", Mode::GlobalTextArea},
                {"GlobalFullRect", Mode::GlobalFullRect}});
    Enum<Direction>(vm, "GradientColor.GradientDirection",
                    {{"Vertical", Direction::Vertical}, {"Horizontal", Direction::Horizontal}});
    Enum<ColorMode>(vm, "GradientColor.ColorMode",
                    {{"Override", ColorMode::Override},
                     {"Additive", ColorMode::Additive},
                     {"Multiply", ColorMode::Multiply}});

    Class<GradientColor, Component>(vm, "GradientColor")
        .Addable()
        .Field("gradientMode", &GradientColor::gradientMode)
        .Field("gradientDirection", &GradientColor::gradientDirection)
        .Field("colorMode", &GradientColor::colorMode)
        .Field("firstColor", &GradientColor::firstColor)
        .Field("secondColor", &GradientColor::secondColor)
        .Field("useGraphicAlpha", &GradientColor::useGraphicAlpha);
}

}  // namespace

void BindGraphic(ScriptState& vm) {
    Class<Graphic, Renderer>(vm, "Graphic")
        .Addable()
        .Field("size", &Graphic::size)
        .Field("color", &Graphic::color);

    using Style = TextGraphic::FontStyle;
    Enum<Style>(vm, "TextGraphic.FontStyle",
                {{"Normal", Style::Normal},
                 {"Bold", Style::Bold},
                 {"Italic", Style::Italic},
                 {"BoldAndItalic", Style::BoldAndItalic}});

    Class<TextGraphic, Graphic>(vm, "TextGraphic")
        .Addable()
        .Field("text", &TextGraphic::text)
        .Field("font", &TextGraphic::font)
        .Field("fontSize", &TextGraphic::fontSize)
        .Field("fontStyle", &TextGraphic::fontStyle)
        .Field("alignment", &TextGraphic::alignment);

    BindGradient(vm);
}

}  // namespace felt::script
