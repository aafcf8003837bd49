/*
 * Binds the UI widgets: text fields, graphs, images, loaders, labels, buttons and progress bars,
 * with the enums they use. Two templates turn single members of TextStyle and Shape into widget
 * properties, so a script writes field.fontSize or graph.radius and never handles the whole
 * struct. BindWidget does the text and graph groups first and then the simpler classes, each base
 * bound here ahead of the class built on it.
 */
#include "script/binding/Class.h"
#include "ui/text/TagParser.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Graph.h"
#include "ui/widgets/Loader.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/TextField.h"

namespace felt::script {
namespace {

using namespace ui;
using engine::TextAlign;
using engine::TextStyle;

// Binds one member of a TextField's TextStyle as a property of the field. T is deduced from the
// member pointer, so the property has the member's own type. The lambdas capture the pointer by
// value because they are called long after this function has returned.
template <class T>
void BindFormat(Class<TextField, Widget>& field, const char* name, T TextStyle::*part) {
    const auto set = [part](TextField& self, T value) {
        // Takes a full copy, so the other members keep their values. Setting fontSize to 24 on a
        // bold red text changes the size and leaves it bold and red.
        TextStyle format = self.Format();
        format.*part = std::move(value);
        // The style goes back through SetFormat as a whole; changing only the local copy would
        // have no effect on the field.
        self.SetFormat(std::move(format));
    };
    field.Property(
        name, [part](TextField& self) { return self.Format().*part; }, set);
}

// Does for Graph what BindFormat does for text, but reads and writes the public shape member
// directly, with no copy and no setter call in between.
template <class T>
void BindShape(Class<Graph, Widget>& graph, const char* name, T ui::Shape::*part) {
    graph.Property(
        name, [part](Graph& self) { return self.shape.*part; },
        [part](Graph& self, T value) { self.shape.*part = value; });
}

void BindTextField(ScriptState& vm) {
    Enum<TextAlign>(vm, "TextAlign",
                    {{"Natural", TextAlign::Natural},
                     {"Left", TextAlign::Left},
                     {"Center", TextAlign::Center},
                     {"Right", TextAlign::Right}});
    Enum<VerticalAlign>(
        vm, "UI.VerticalAlign",
        {{"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}});

    // Kept in a named variable because BindFormat takes the class by non-const reference, which a
    // temporary could not bind to.
    Class<TextField, Widget> field(vm, "UI.TextField");
    field.Constructors<TextField()>()
        .Property("text", &TextField::Text, &TextField::SetText)
        .Property("rich", &TextField::IsRich, &TextField::SetRich)
        .Property("wrap", &TextField::Wraps, &TextField::SetWrap)
        .Property("shrink", &TextField::Shrinks, &TextField::SetShrink)
        .Property("textSize", &TextField::TextSize)
        .Field("valign", &TextField::verticalAlign);
    // The script name and the member can differ: fontSize stands for TextStyle::size.
    BindFormat(field, "font", &TextStyle::font);
    BindFormat(field, "fontSize", &TextStyle::size);
    BindFormat(field, "color", &TextStyle::color);
    BindFormat(field, "bold", &TextStyle::bold);
    BindFormat(field, "italic", &TextStyle::italic);
    BindFormat(field, "underline", &TextStyle::underline);
    BindFormat(field, "align", &TextStyle::align);

    // The default parser has a setter, so a script can put another one in its place.
    Class<TagParser>(vm, "UI.TagParser")
        .StaticProperty("default", &TagParser::Default, &TagParser::SetDefault)
        .Method("Parse", &TagParser::Parse);
}

void BindGraph(ScriptState& vm) {
    using Kind = ui::Shape::Kind;
    Enum<Kind>(vm, "UI.Shape", {{"None", Kind::None}, {"Rect", Kind::Rect}, {"Ellipse", Kind::Ellipse}});

    Class<Graph, Widget> graph(vm, "UI.Graph");
    graph.Constructors<Graph()>()
        .Property("nativeObject", &Graph::NativeObject)
        .Method("SetNativeObject", &Graph::SetNativeObject);
    // The shape property holds only the kind, one of the UI.Shape values, not the whole Shape
    // struct. The other parts are properties of their own.
    BindShape(graph, "shape", &ui::Shape::kind);
    BindShape(graph, "color", &ui::Shape::color);
    BindShape(graph, "bottomColor", &ui::Shape::bottomColor);
    BindShape(graph, "radius", &ui::Shape::radius);
    BindShape(graph, "outline", &ui::Shape::outline);
    BindShape(graph, "outlineColor", &ui::Shape::outlineColor);

    // New runs Wrapper::Create instead of a constructor, and Dispose is left for the script to
    // call.
    Class<Wrapper>(vm, "UI.Wrapper")
        .Function("New", &Wrapper::Create)
        .Field("visible", &Wrapper::visible)
        .Property("target", &Wrapper::Target)
        .Property("layer", &Wrapper::Layer, &Wrapper::SetLayer)
        .Method("Dispose", &Wrapper::Dispose);
}

}  // namespace

void BindWidget(ScriptState& vm) {
    BindTextField(vm);
    BindGraph(vm);

    Class<Image, Widget>(vm, "UI.Image")
        .Constructors<Image()>()
        .Field("texture", &Image::texture)
        .Field("color", &Image::color)
        .Field("keepAspect", &Image::keepAspect);

    // Naming Image as the base gives scripts its texture, color and keepAspect on a loader too. As
    // with Wrapper, New runs a Create function.
    Class<Loader, Image>(vm, "UI.Loader")
        .Function("New", &Loader::Create)
        .Property("url", &Loader::Url, &Loader::SetUrl)
        .Property("failed", &Loader::HasFailed);

    Class<Label, Component>(vm, "UI.Label")
        .Property("title", &Label::Title, &Label::SetTitle)
        .Property("icon", &Label::Icon, &Label::SetIcon);

    Class<Button, Label>(vm, "UI.Button")
        .Field("sound", &Button::sound)
        .Property("pressed", &Button::IsPressed);

    Class<ProgressBar, Component>(vm, "UI.ProgressBar")
        .Property("value", &ProgressBar::Value, &ProgressBar::SetValue)
        .Property("max", &ProgressBar::Max, &ProgressBar::SetMax)
        .Method("TweenValue", &ProgressBar::TweenValue);
}

}  // namespace felt::script
