#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/scene/SceneObject.h"

namespace felt::engine {

// What an event trigger is told. Each event has a record of its own, which the receiver may keep.
class BaseEventData : public Object {
public:
    std::shared_ptr<SceneObject> selectedObject;
};

// Positions are in pixels from the screen's top left.
class PointerEventData : public BaseEventData {
public:
    Vec2 position{0};
    Vec2 delta{0};  // since the pointer's last event; in a drag, since the last step of it
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};
    bool dragging = false;
    std::shared_ptr<SceneObject> hoveredObject;
    std::shared_ptr<SceneObject> pressedObject;  // in a drag or a drop, the one that is dragged
};

class AxisEventData : public BaseEventData {
public:
    Vec2 moveVector{0};  // one step, with y upwards
};

}  // namespace felt::engine
