#pragma once

#include "engine/events/SceneEventData.h"

namespace felt::engine {

// Receives, while it is active and enabled, the events of its object and of those descendants that have
// no trigger of their own. The pointer is on an object where one of its renderers draws.
class EventTrigger : public Component {
public:
    using Base = const std::shared_ptr<BaseEventData>&;
    using Pointer = const std::shared_ptr<PointerEventData>&;
    using Axis = const std::shared_ptr<AxisEventData>&;

    virtual void OnPointerEnter(Pointer) {}
    virtual void OnPointerExit(Pointer) {}
    virtual void OnScroll(Pointer) {}

    // A press is Down, InitializePotentialDrag and Up, and then Click when it ends on the same object.
    virtual void OnPointerDown(Pointer) {}
    virtual void OnInitializePotentialDrag(Pointer) {}
    virtual void OnPointerUp(Pointer) {}
    virtual void OnPointerClick(Pointer) {}

    // A press that moves far enough is a drag and no click. Drop goes to the object on which it ends.
    virtual void OnBeginDrag(Pointer) {}
    virtual void OnDrag(Pointer) {}
    virtual void OnDrop(Pointer) {}
    virtual void OnEndDrag(Pointer) {}

    // The selected object is updated every frame, and gets the arrow keys, Return and Escape.
    virtual void OnSelect(Base) {}
    virtual void OnDeselect(Base) {}
    virtual void OnUpdateSelected(Base) {}
    virtual void OnMove(Axis) {}
    virtual void OnSubmit(Base) {}
    virtual void OnCancel(Base) {}

    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace felt::engine
