#pragma once

#include "engine/graphics/Canvas.h"

namespace felt::ui {

// A canvas as one widget sees it: in the widget's own coordinates, tinted by it and its ancestors.
struct Brush {
    engine::Canvas& canvas;
    Mat4 toScreen{1};
    Color tint;

    float PixelsPerUnit() const {
        return (glm::length(Vec2(toScreen[0])) + glm::length(Vec2(toScreen[1]))) / 2;
    }

    engine::Vertex At(Vec2 point, const Color& color, Vec2 uv = Vec2(0)) const {
        return {Vec2(toScreen * glm::vec4(point, 0, 1)), uv, color * tint};
    }

    void DrawPicture(const engine::Texture& texture, const Rect& box, const Color& color = {}) const {
        const auto corner = [&](float u, float v) {
            return At({box.x + box.width * u, box.y + box.height * v}, color, {u, v});
        };
        canvas.DrawQuad(&texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
};

}  // namespace felt::ui
