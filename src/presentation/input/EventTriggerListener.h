/*
 * Turns the engine's event callbacks into calls of assignable functions. An override passes its
 * own field and the event's data to Call, which runs the function if there is one.
 */
#pragma once

#include "base/Delegate.h"
#include "engine/events/EventTrigger.h"

namespace felt {

// Hands the pointer, drag and selection events of a scene object to the scripts' functions.
class EventTriggerListener : public engine::EventTrigger {
public:
    // Gets the object that carries this component, and the event's data.
    using Handler = Delegate<void(const std::shared_ptr<engine::SceneObject>&, Base)>;

    // An event whose field is unset is ignored. A new field needs an override below and a place in
    // ClearEventTrigger.
    Handler onClick;
    Handler onDown;
    Handler onEnter;
    Handler onExit;
    Handler onUp;
    Handler onSelect;
    Handler onUpdateSelect;
    Handler onBeginDrag;
    Handler onCancel;
    Handler onDeselect;
    Handler onDrag;
    Handler onDrop;
    Handler onEndDrag;
    Handler onMove;
    Handler onInitializePotentialDrag;
    Handler onScroll;
    Handler onSubmit;

    // Drops all the functions.
    void ClearEventTrigger();

    // Pointer and axis data reach the handlers as Base, since one Handler type serves all the
    // events.
    void OnPointerClick(Pointer data) override { Call(onClick, data); }
    void OnPointerDown(Pointer data) override { Call(onDown, data); }
    void OnPointerEnter(Pointer data) override { Call(onEnter, data); }
    void OnPointerExit(Pointer data) override { Call(onExit, data); }
    void OnPointerUp(Pointer data) override { Call(onUp, data); }
    void OnSelect(Base data) override { Call(onSelect, data); }
    void OnUpdateSelected(Base data) override { Call(onUpdateSelect, data); }
    void OnBeginDrag(Pointer data) override { Call(onBeginDrag, data); }
    void OnCancel(Base data) override { Call(onCancel, data); }
    void OnDeselect(Base data) override { Call(onDeselect, data); }
    void OnDrag(Pointer data) override { Call(onDrag, data); }
    void OnDrop(Pointer data) override { Call(onDrop, data); }
    void OnEndDrag(Pointer data) override { Call(onEndDrag, data); }
    void OnMove(Axis data) override { Call(onMove, data); }
    void OnInitializePotentialDrag(Pointer data) override { Call(onInitializePotentialDrag, data); }
    void OnScroll(Pointer data) override { Call(onScroll, data); }
    void OnSubmit(Base data) override { Call(onSubmit, data); }

    // Releases whatever the functions have captured, even if someone still holds a pointer to the
    // component.
    void OnDestroy() override { ClearEventTrigger(); }

private:
    // The one place that checks for an unset handler, so the overrides can pass their field on
    // unchecked.
    void Call(const Handler& handler, Base data);
};

}  // namespace felt
