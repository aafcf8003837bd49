#pragma once

#include <optional>

#include "ui/Brush.h"

namespace felt::ui {

// A filled figure with smooth edges, at whatever size it is drawn.
struct Shape {
    enum class Kind { None, Rect, Ellipse };

    Kind kind = Kind::None;
    Color color;
    std::optional<Color> bottomColor;  // makes `color` the top of a gradient
    float radius = 0;                  // of a rectangle's corners
    float outline = 0;                 // its width, inside the figure
    Color outlineColor{0, 0, 0, 1};

    void Draw(const Brush& brush, Vec2 size) const;
};

}  // namespace felt::ui
