#pragma once

#include <functional>
#include <memory>

#include "engine/events/EventTrigger.h"

// The event system of scene objects: turns the pointer and the keys into calls of their event triggers.
// A failure in a trigger is logged. Main thread only.
namespace felt::engine::SceneEvents {

// In pixels: a press that moves this far becomes a drag.
constexpr float kDragThreshold = 10;

// Whether the UI keeps the pointer at this point from the objects that are drawn with the embedded
// object `root`, or by the camera for null. Nothing does while this is empty.
inline std::function<bool(Vec2 point, const SceneObject* root)> isCovered;

// A press selects the object that it lands on, or none.
std::shared_ptr<SceneObject> Selected();
void SetSelected(const std::shared_ptr<SceneObject>& object);

// For the triggers.
void Add(EventTrigger* trigger);
void Remove(EventTrigger* trigger);

}  // namespace felt::engine::SceneEvents
