/*
 * Shows a sprite as one quad, sized in world units.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Transform.h"

namespace felt::engine {

void SpriteRenderer::Build(Triangles& out) const {
    if (!Exists(GetTexture())) return;
    const Rect& rect = sprite->rect;
    const Vec2 size = Vec2(rect.width, rect.height) / Sprite::kPixelsPerUnit;
    // Puts the pivot on the object's origin: 200 by 100 pixels make 2 by 1 units, so a central
    // pivot gives the corner (-1, -0.5).
    const Vec2 corner = -sprite->pivot * size;
    const Vec2 whole(sprite->texture->Width(), sprite->texture->Height());
    AddQuad(out, GetTransform().LocalToWorld(), {corner.x, corner.y, size.x, size.y},
            {rect.x / whole.x, rect.y / whole.y, rect.width / whole.x, rect.height / whole.y}, {});
}

}  // namespace felt::engine
