#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/Root.h"

namespace felt::ui {

// Whether the UI keeps the pointer at a point on the screen from scene objects: from those of the wrapper
// that holds `wrapped` or, for null, from those that the camera draws beneath the UI. Wrapped objects take
// the pointer as their graph would.
bool CoversSceneObjects(Root& root, Vec2 screenPoint, const engine::SceneObject* wrapped);

}  // namespace felt::ui
