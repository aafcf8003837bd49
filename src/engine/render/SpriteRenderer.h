/*
 * Draws a sprite as a flat quad, with the sprite's texture taking the place of the material's.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace felt::engine {

class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;

    void Build(Triangles& out) const override;
    const Texture* GetTexture() const override { return sprite ? sprite->texture.get() : nullptr; }
};

}  // namespace felt::engine
