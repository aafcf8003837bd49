/*
 * Turns an item's description into a tree of widgets by recursion. Build picks a picture or a
 * described widget; BuildWidget makes the widget, sets its box, fills in controllers and children,
 * and sets the remaining keys last. A `src` leads back into Build, possibly in another package,
 * with the same builder, so the depth and the count cover the whole tree. In a check the same path
 * runs without loading assets or following urls.
 */
#include "ui/package/WidgetBuilder.h"

#include <algorithm>

#include "base/Json.h"
#include "base/ScopeExit.h"
#include "base/Within.h"
#include "ui/package/WidgetProperties.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Graph.h"
#include "ui/widgets/Loader.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/TextField.h"

namespace felt::ui {
namespace {

// Items that hold each other can describe more widgets than there is memory for.
constexpr int kMaxWidgets = 20000;

// The keys that are read before the others, or by the parent.
constexpr std::string_view kStructureKeys[] = {"type",        "src",        "size",   "fill",   "children",
                                               "controllers", "controller", "showOn", "shiftOn"};

// Reads a key if it is there.
void With(const Value& description, std::string_view key, auto read) {
    if (description.Has(key)) Within(key, [&] { read(description[key]); });
}

std::shared_ptr<Widget> NewWidget(const std::string& type) {
    if (type == "component") return std::make_shared<Component>();
    if (type == "label") return std::make_shared<Label>();
    if (type == "button") return std::make_shared<Button>();
    if (type == "progress") return std::make_shared<ProgressBar>();
    if (type == "image") return std::make_shared<Image>();
    if (type == "loader") return Loader::Create();
    if (type == "graph") return std::make_shared<Graph>();
    if (type == "text") return std::make_shared<TextField>();
    throw Error("no widget is of the type {}", type);
}

void SetBox(Widget& widget, const Value& description, Vec2 parentSize) {
    // `size` is read after `fill` and wins. In a parent of 200 by 100, a child with both and a
    // size of 50 by 20 starts at 50 by 20, yet still stretches as the parent grows.
    With(description, "fill", [&](const Value& fill) {
        if (!fill.AsBool()) return;
        widget.SetSize(parentSize);
        widget.anchorX = widget.anchorY = Anchor::Stretch;
    });
    With(description, "size", [&](const Value& size) { widget.SetSize(WidgetProperties::ToPair(size)); });
}

void FollowController(Widget& child, const Value& description) {
    if (!description.Has("controller") && !description.Has("showOn") && !description.Has("shiftOn")) return;
    // Within passes out an address so that `name` refers to the description's own text and not to
    // a copy.
    const std::string& name = *Within("controller", [&] { return &description["controller"].AsText(); });
    // Needs the child to have its parent already, as the controller belongs to the parent.
    const auto controller = child.Parent()->GetController(name);
    if (!controller) throw Error("there is no controller {}", name);

    // Without `showOn` the child is shown on every page. With pages `up` and `down` and a `showOn`
    // of `down`, both start hidden and only `down` is then switched on.
    std::vector<Controller::Look> looks(controller->PageCount(), {.shown = !description.Has("showOn")});
    With(description, "showOn", [&](const Value& pages) {
        for (const Value& page : pages.AsList()) looks[controller->IndexOf(page.AsText())].shown = true;
    });
    With(description, "shiftOn", [&](const Value& shifts) {
        for (const auto& [page, shift] : shifts.AsMap()) {
            looks[controller->IndexOf(page)].shift = WidgetProperties::ToPair(shift);
        }
    });
    controller->AddFollower(child, std::move(looks));
}

std::string PlaceOfChild(const Value& description, size_t index) {
    const Value& name = description["name"];
    return name.Is(Value::Kind::Text) ? name.AsText() : fmt::format("child {}", index + 1);
}

}  // namespace

std::shared_ptr<Widget> WidgetBuilder::Build(Package& package, const std::string& itemName) {
    // Throws for an unknown name, so callers look the item up first.
    const Value& description = package.mItems.at(itemName);
    const auto widget = Within(itemName, [&] {
        return description.IsNone() ? BuildImage(package, itemName)
                                    : BuildWidget(package, description, Vec2(0));
    });
    // Overrides the name that a widget from `src` got from its own item; a child with `src` and no
    // name keeps that one.
    if (widget && !description.Has("name")) widget->name = itemName;
    return widget;
}

std::shared_ptr<Widget> WidgetBuilder::BuildWidget(Package& package, const Value& description,
                                                   Vec2 parentSize) {
    // The depth falls again as each widget is finished, while the count only rises. Both limits
    // are needed: items that each hold two of the next double at every step, so fifteen steps give
    // 32768 widgets in a shallow tree. A widget with `src` to a component takes two levels, its
    // own and the item's.
    if (++mDepth > Component::kMaxDepth) throw Error("nested too deep: does an item hold itself?");
    if (++mCount > kMaxWidgets) throw Error("more than {} widgets", kMaxWidgets);
    const ScopeExit leave([this] { --mDepth; });

    std::string type = "component";
    With(description, "type", [&](const Value& value) { type = value.AsText(); });
    std::shared_ptr<Widget> widget = NewWidget(type);
    // Replaces the widget made from the type, which must be a known one even so.
    With(description, "src", [&](const Value& source) { widget = BuildSource(package, source.AsText()); });
    // Happens only in a check, for an item of another package; the rest of this description then
    // goes unchecked.
    if (!widget) return nullptr;

    // Comes before the children, because those with `fill` take this widget's size.
    SetBox(*widget, description, parentSize);
    if (description.Has("children") || description.Has("controllers")) {
        auto* component = dynamic_cast<Component*>(widget.get());
        if (!component) throw Error("only a component has children and controllers");
        BuildInside(package, *component, description);
        // With `src`, OnBuilt is left to the build of the item itself.
        if (!description.Has("src")) component->OnBuilt();
    }
    for (const auto& [key, value] : description.AsMap()) {
        if (std::ranges::count(kStructureKeys, key) == 0) {
            Within(key, [&] { SetKey(package, *widget, key, value); });
        }
    }
    return widget;
}

std::shared_ptr<Widget> WidgetBuilder::BuildSource(Package& package, const std::string& source) {
    // The package's own items come first, so a plain name needs no url.
    if (package.HasItem(source)) return Build(package, source);
    // Not looked up in a check, so packages that use each other can be added in either order.
    if (mPurpose == Purpose::Check && source.starts_with(Package::kUrlPrefix)) return nullptr;
    const auto [other, name] = Package::FindItem(source);
    if (!other) throw Error("there is no item {}", source);
    // Built against the other package, so that names inside the item are resolved there.
    return Build(*other, name);
}

std::shared_ptr<Widget> WidgetBuilder::BuildImage(Package& package, const std::string& name) const {
    const auto image = std::make_shared<Image>();
    // In a check the texture stays null, and the image keeps a size of zero unless the description
    // gives one.
    if (mPurpose == Purpose::Use) image->texture = package.LoadTexture(name);
    if (image->texture) image->SetSize(Vec2(image->texture->Width(), image->texture->Height()));
    return image;
}

void WidgetBuilder::BuildInside(Package& package, Component& component, const Value& description) {
    // Controllers come before children, since FollowController looks them up by name.
    With(description, "controllers", [&](const Value& controllers) {
        for (const auto& [name, list] : controllers.AsMap()) {
            std::vector<std::string> pages;
            Json::FromValue(list, pages);
            component.AddController(std::make_shared<Controller>(name, std::move(pages)));
        }
    });
    if (!description.Has("children")) return;

    const Value::List& children = *Within("children", [&] { return &description["children"].AsList(); });
    for (size_t i = 0; i < children.size(); ++i) {
        Within(PlaceOfChild(children[i], i), [&] {
            const auto child = BuildWidget(package, children[i], component.Size());
            if (!child) return;
            // Must precede FollowController, which reaches the controller through the child's
            // parent.
            component.AddChild(child);
            FollowController(*child, children[i]);
        });
    }
}

void WidgetBuilder::SetKey(Package& package, Widget& widget, const std::string& key,
                           const Value& value) const {
    const auto resource = [&] {
        // The text is read in a check too, but only a build for use passes it on.
        const std::string& name = value.AsText();
        return mPurpose == Purpose::Use ? name : "";
    };
    if (auto* loader = dynamic_cast<Loader*>(&widget); loader && key == "url") {
        loader->SetUrl(resource());
    } else if (auto* label = dynamic_cast<Label*>(&widget); label && key == "icon") {
        label->SetIcon(resource());
    } else if (auto* button = dynamic_cast<Button*>(&widget); button && key == "sound") {
        // The sound is fetched while the button is built, from the package whose description names
        // it.
        button->sound = resource().empty() ? nullptr : package.LoadSound(resource());
    } else {
        // Also takes `url`, `icon` and `sound` when the widget is not of the class that handles
        // them above.
        WidgetProperties::Set(widget, key, value);
    }
}

}  // namespace felt::ui
