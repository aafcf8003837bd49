/*
 * Gives scripts the event data types, the current selection of SceneEvents and the
 * EventTriggerListener component. Scripts can construct the data objects, and can add the listener
 * to a scene object because it is marked Addable. The listener has a field for a handler and a
 * method for each kind of event, and ClearEventTrigger beside them.
 */
#include "engine/events/SceneEvents.h"
#include "presentation/input/EventTriggerListener.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using namespace engine;

void BindEventData(ScriptState& vm) {
    // Registered first because the pointer and axis types below name it as their base, which is
    // why `selectedObject` is bound once, here.
    Class<BaseEventData>(vm, "BaseEventData")
        .Constructors<BaseEventData()>()
        .Field("selectedObject", &BaseEventData::selectedObject);

    // These are plain fields, so a script that constructs the object can fill them in before
    // passing it on.
    Class<PointerEventData, BaseEventData>(vm, "PointerEventData")
        .Constructors<PointerEventData()>()
        .Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Field("dragging", &PointerEventData::dragging)
        .Field("hoveredObject", &PointerEventData::hoveredObject)
        .Field("pressedObject", &PointerEventData::pressedObject);

    Class<AxisEventData, BaseEventData>(vm, "AxisEventData")
        .Constructors<AxisEventData()>()
        .Field("moveVector", &AxisEventData::moveVector);
}

}  // namespace

void BindTrigger(ScriptState& vm) {
    BindEventData(vm);
    // Reading and assigning `selected` go through functions, so SetSelected runs on every
    // assignment from a script.
    Table(vm, "SceneEvents").StaticProperty("selected", &SceneEvents::Selected, &SceneEvents::SetSelected);

    using Listener = EventTriggerListener;
    // Names that start with a small letter are fields, and those with a capital are methods.
    // `onDrag` and `OnDrag` differ in nothing but that letter, so its case must be kept in these
    // strings. Some pairs differ further: `onClick` stands beside `OnPointerClick`, and
    // `onUpdateSelect` beside `OnUpdateSelected`. A new kind of event needs an entry in both
    // groups.
    Class<Listener, Component>(vm, "EventTriggerListener")
        .Addable()
        .Field("onClick", &Listener::onClick)
        .Field("onDown", &Listener::onDown)
        .Field("onEnter", &Listener::onEnter)
        .Field("onExit", &Listener::onExit)
        .Field("onUp", &Listener::onUp)
        .Field("onSelect", &Listener::onSelect)
        .Field("onUpdateSelect", &Listener::onUpdateSelect)
        .Field("onBeginDrag", &Listener::onBeginDrag)
        .Field("onCancel", &Listener::onCancel)
        .Field("onDeselect", &Listener::onDeselect)
        .Field("onDrag", &Listener::onDrag)
        .Field("onDrop", &Listener::onDrop)
        .Field("onEndDrag", &Listener::onEndDrag)
        .Field("onMove", &Listener::onMove)
        .Field("onInitializePotentialDrag", &Listener::onInitializePotentialDrag)
        .Field("onScroll", &Listener::onScroll)
        .Field("onSubmit", &Listener::onSubmit)
        .Method("OnPointerClick", &Listener::OnPointerClick)
        .Method("OnPointerDown", &Listener::OnPointerDown)
        .Method("OnPointerEnter", &Listener::OnPointerEnter)
        .Method("OnPointerExit", &Listener::OnPointerExit)
        .Method("OnPointerUp", &Listener::OnPointerUp)
        .Method("OnSelect", &Listener::OnSelect)
        .Method("OnUpdateSelected", &Listener::OnUpdateSelected)
        .Method("OnBeginDrag", &Listener::OnBeginDrag)
        .Method("OnCancel", &Listener::OnCancel)
        .Method("OnDeselect", &Listener::OnDeselect)
        .Method("OnDrag", &Listener::OnDrag)
        .Method("OnDrop", &Listener::OnDrop)
        .Method("OnEndDrag", &Listener::OnEndDrag)
        .Method("OnMove", &Listener::OnMove)
        .Method("OnInitializePotentialDrag", &Listener::OnInitializePotentialDrag)
        .Method("OnScroll", &Listener::OnScroll)
        .Method("OnSubmit", &Listener::OnSubmit)
        .Method("ClearEventTrigger", &Listener::ClearEventTrigger);
}

}  // namespace felt::script
