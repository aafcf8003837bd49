/*
 * Sets a widget's properties from string keys, using one constant table of keys and setters per
 * target type. Set offers the key to the tables in turn: TrySet casts the widget to the table's
 * type, looks up the key and runs its setter, and the first table that takes it ends the search.
 * Keys of a text field's format come last, because they work on a copy of the format that is then
 * handed back whole. A key that nothing takes, or a value that a converter here rejects, ends in a
 * thrown Error.
 */
#include "ui/package/WidgetProperties.h"

#include <fmt/format.h>

#include <algorithm>

#include "ui/ColorText.h"
#include "ui/widgets/Graph.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/TextField.h"

namespace felt::ui::WidgetProperties {
namespace {

using engine::TextStyle;
using In = const Value&;

// The setter is a plain function pointer, so the lambdas in the tables cannot capture anything,
// and the tables can be constexpr.
template <class Target>
struct Key {
    std::string_view name;
    void (*set)(Target&, In);
};

float ToFloat(In value) {
    constexpr double kMost = 1e6;
    // The limit holds for either sign and is itself allowed: 1e6 and -1e6 pass, 1000001 throws.
    if (std::abs(value.AsNumber()) > kMost) throw Error("{} is out of range", value.AsNumber());
    return static_cast<float>(value.AsNumber());
}

Color ToColor(In value) {
    const auto color = ParseColor(value.AsText());
    if (!color) throw Error("{} is not #rrggbb or #rrggbbaa", value.AsText());
    return *color;
}

// The names are in the enumeration's order.
template <class Enum>
void Choose(Enum& choice, In value, std::initializer_list<std::string_view> names) {
    // The position in the list becomes the enumerator's value, so "center" among "left", "center",
    // "right", "stretch" gives 1. Reordering only the list or only the enumeration silently
    // changes what the names mean. The match is exact, letter case included.
    const auto found = std::ranges::find(names, value.AsText());
    if (found == names.end()) throw Error("{} is not one of {}", value.AsText(), fmt::join(names, ", "));
    choice = static_cast<Enum>(found - names.begin());
}

constexpr Key<Widget> kWidgetKeys[] = {
    {"name", [](Widget& w, In v) { w.name = v.AsText(); }},
    {"position", [](Widget& w, In v) { w.SetPosition(ToPair(v)); }},
    {"scale", [](Widget& w, In v) { w.SetScale(ToPair(v)); }},
    {"pivot", [](Widget& w, In v) { w.SetPivot(ToPair(v)); }},
    {"rotation", [](Widget& w, In v) { w.SetRotation(ToFloat(v)); }},
    {"alpha", [](Widget& w, In v) { w.SetAlpha(ToFloat(v)); }},
    {"visible", [](Widget& w, In v) { w.visible = v.AsBool(); }},
    {"touchable", [](Widget& w, In v) { w.touchable = v.AsBool(); }},
    {"data", [](Widget& w, In v) { w.data = v; }},
    {"anchorX",
     [](Widget& w, In v) {
         Choose(w.anchorX, v, {"left", "center", "right", "stretch"});
     }},
    {"anchorY",
     [](Widget& w, In v) {
         Choose(w.anchorY, v, {"top", "center", "bottom", "stretch"});
     }},
};

constexpr Key<Component> kComponentKeys[] = {
    {"opaque", [](Component& c, In v) { c.opaque = v.AsBool(); }},
};

constexpr Key<Label> kLabelKeys[] = {
    {"title", [](Label& l, In v) { l.SetTitle(v.AsText()); }},
};

// The two keys may come in either order, since the bar keeps its value unclamped. A value of 150
// reads 100% against the default maximum of 100, and 75% once the maximum becomes 200.
constexpr Key<ProgressBar> kProgressKeys[] = {
    {"value", [](ProgressBar& p, In v) { p.SetValue(ToFloat(v)); }},
    {"max", [](ProgressBar& p, In v) { p.SetMax(ToFloat(v)); }},
};

constexpr Key<Image> kImageKeys[] = {
    {"color", [](Image& i, In v) { i.color = ToColor(v); }},
    {"keepAspect", [](Image& i, In v) { i.keepAspect = v.AsBool(); }},
};

constexpr Key<Graph> kGraphKeys[] = {
    {"shape",
     [](Graph& g, In v) {
         // Follows Shape::Kind, so "ellipse" is found at 2, which is Kind::Ellipse.
         Choose(g.shape.kind, v, {"none", "rect", "ellipse"});
     }},
    {"color", [](Graph& g, In v) { g.shape.color = ToColor(v); }},
    {"bottomColor", [](Graph& g, In v) { g.shape.bottomColor = ToColor(v); }},
    {"radius", [](Graph& g, In v) { g.shape.radius = ToFloat(v); }},
    {"outline", [](Graph& g, In v) { g.shape.outline = ToFloat(v); }},
    {"outlineColor", [](Graph& g, In v) { g.shape.outlineColor = ToColor(v); }},
};

constexpr Key<TextField> kTextKeys[] = {
    {"text", [](TextField& t, In v) { t.SetText(v.AsText()); }},
    {"valign",
     [](TextField& t, In v) {
         Choose(t.verticalAlign, v, {"top", "middle", "bottom"});
     }},
    {"wrap", [](TextField& t, In v) { t.SetWrap(v.AsBool()); }},
    {"shrink", [](TextField& t, In v) { t.SetShrink(v.AsBool()); }},
    {"rich", [](TextField& t, In v) { t.SetRich(v.AsBool()); }},
};

// These act on a TextStyle and not on a widget, so only TrySetFormat uses this table. "color" is
// also a key of images and graphs, but the cast in TrySet keeps the tables apart.
constexpr Key<TextStyle> kFormatKeys[] = {
    {"font", [](TextStyle& s, In v) { s.font = v.AsText(); }},
    {"fontSize", [](TextStyle& s, In v) { s.size = ToFloat(v); }},
    {"color", [](TextStyle& s, In v) { s.color = ToColor(v); }},
    {"bold", [](TextStyle& s, In v) { s.bold = v.AsBool(); }},
    {"italic", [](TextStyle& s, In v) { s.italic = v.AsBool(); }},
    {"underline", [](TextStyle& s, In v) { s.underline = v.AsBool(); }},
    {"align",
     [](TextStyle& s, In v) {
         Choose(s.align, v, {"natural", "left", "center", "right"});
     }},
};

// False when the subject is no Target, or the key is not among these.
template <class Target, size_t N>
bool TrySet(const Key<Target> (&keys)[N], auto& subject, std::string_view name, In value) {
    // For a widget this tests the type at run time. For a TextStyle it casts the type to itself,
    // which needs no virtual functions.
    auto* target = dynamic_cast<Target*>(&subject);
    const auto key = std::ranges::find(keys, name, &Key<Target>::name);
    if (!target || key == std::end(keys)) return false;
    // An exception from the setter is not caught, so an unsuitable value ends the search instead
    // of moving on to the next table.
    key->set(*target, value);
    return true;
}

bool TrySetFormat(Widget& widget, std::string_view name, In value) {
    auto* field = dynamic_cast<TextField*>(&widget);
    if (!field) return false;
    // Works on a copy, so a value that throws leaves the field as it was. Going through SetFormat
    // also lets the field notice the change and drop its layout.
    TextStyle format = field->Format();
    if (!TrySet(kFormatKeys, format, name, value)) return false;
    field->SetFormat(std::move(format));
    return true;
}

}  // namespace

void Set(Widget& widget, std::string_view key, const Value& value) {
    // The fold over || stops at the first table that returns true, so at most one setter runs.
    const auto among = [&](const auto&... tables) { return (TrySet(tables, widget, key, value) || ...); };
    if (!among(kWidgetKeys, kComponentKeys, kLabelKeys, kProgressKeys, kImageKeys, kGraphKeys, kTextKeys) &&
        !TrySetFormat(widget, key, value)) {
        throw Error("no such key for this type of widget");
    }
}

// The list must have exactly two elements, and each passes ToFloat's range check, so [3, 2000000]
// throws too.
Vec2 ToPair(const Value& value) {
    if (value.AsList().size() != 2) throw Error("expected [x, y]");
    return {ToFloat(value.AsList()[0]), ToFloat(value.AsList()[1])};
}

}  // namespace felt::ui::WidgetProperties
