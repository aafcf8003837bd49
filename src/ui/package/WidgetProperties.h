#pragma once

#include <string_view>

#include "ui/Widget.h"

// The keys of a package's description that simply set something on a widget.
namespace felt::ui::WidgetProperties {

// Throws when this type of widget has no such key, or the value does not suit it.
void Set(Widget& widget, std::string_view key, const Value& value);

// Reads `[x, y]`.
Vec2 ToPair(const Value& value);

}  // namespace felt::ui::WidgetProperties
