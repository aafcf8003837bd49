#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

namespace felt::engine {

// A part of a texture with a size in the world.
class Sprite final : public Object {
public:
    static constexpr float kPixelsPerUnit = 100;

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot)
        : texture(std::move(texture)), rect(rect), pivot(pivot) {}

    // Over the whole texture, with the pivot at its centre; null for no texture.
    static std::shared_ptr<Sprite> Over(const std::shared_ptr<Texture>& texture) {
        if (!Exists(texture)) return nullptr;
        const Vec2 size(texture->Width(), texture->Height());
        return std::make_shared<Sprite>(texture, Rect{0, 0, size.x, size.y}, Vec2(0.5f));
    }

    const std::shared_ptr<Texture> texture;
    const Rect rect;   // in pixels, from the texture's bottom left
    const Vec2 pivot;  // the point that lies on the object, from (0, 0) at the bottom left to (1, 1)
};

}  // namespace felt::engine
