#pragma once

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

// Small operations on renderers. Each does nothing for a missing argument. Main thread only.
namespace felt::ComUtil {

// Only when `sprite` is a sprite.
inline void SetSpriteRender(engine::SpriteRenderer* spRender, const std::shared_ptr<Object>& sprite) {
    auto checked = std::dynamic_pointer_cast<engine::Sprite>(sprite);
    if (Exists(spRender) && checked) spRender->sprite = std::move(checked);
}

inline void ClearTrailRenderer(engine::TrailRenderer* renderer) {
    if (renderer) renderer->Clear();
}

// The trails on the object and its active descendants.
inline void ClearAllTrailRenderer(engine::SceneObject* obj) {
    if (!Exists(obj)) return;
    for (const auto& trail : obj->GetComponentsInChildren<engine::TrailRenderer>()) trail->Clear();
}

}  // namespace felt::ComUtil
