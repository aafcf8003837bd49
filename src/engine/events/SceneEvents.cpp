/*
 * Turns pointer events and key presses into calls of the triggers on scene objects. A pointer
 * event updates the positions and the hovered object before it is handled as a move, press,
 * release or scroll; the keys go to the selected object once a frame. The steps share sState, from
 * which Send fills a new record for each event. Listening starts with the first trigger added or
 * the first selection made.
 */
#include "engine/events/SceneEvents.h"

#include <algorithm>
#include <vector>

#include "base/LogStream.h"
#include "engine/frame/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/render/SceneDrawing.h"

namespace felt::engine::SceneEvents {
namespace {

using ObjectPtr = std::shared_ptr<SceneObject>;

// The objects may be destroyed while they are held here, so Deliver tests its target, and IfAlive
// turns dead ones into null in the records.
struct State {
    ObjectPtr selected;
    ObjectPtr hovered;
    ObjectPtr pressed;
    Vec2 position{0};
    Vec2 previous{0};
    Vec2 pressPosition{0};
    Vec2 scroll{0};
    bool dragging = false;
};

State sState;
// Plain pointers to the enabled triggers, in the order in which they were enabled. OnDisable must
// take them out before they are destroyed.
std::vector<EventTrigger*> sTriggers;
bool sListening = false;

ObjectPtr IfAlive(const ObjectPtr& object) {
    return Exists(object) ? object : nullptr;
}

template <class Data>
std::shared_ptr<Data> NewEvent() {
    auto data = std::make_shared<Data>();
    data->selectedObject = Selected();
    return data;
}

template <class Data>
void Deliver(ObjectPtr target, void (EventTrigger::*handler)(const std::shared_ptr<Data>&),
             const std::shared_ptr<Data>& data) {
    if (!Exists(target)) return;
    target->ForEachComponent([&](const std::shared_ptr<Component>& component) {
        auto* trigger = dynamic_cast<EventTrigger*>(component.get());
        if (trigger && trigger->IsActiveAndEnabled()) Guarded([&] { (trigger->*handler)(data); });
    });
}

void Send(const ObjectPtr& target, void (EventTrigger::*handler)(EventTrigger::Base)) {
    Deliver(target, handler, NewEvent<BaseEventData>());
}

void Send(const ObjectPtr& target, void (EventTrigger::*handler)(EventTrigger::Pointer)) {
    const auto data = NewEvent<PointerEventData>();
    data->position = sState.position;
    data->delta = sState.position - sState.previous;
    data->pressPosition = sState.pressPosition;
    data->scrollDelta = sState.scroll;
    data->dragging = sState.dragging;
    data->hoveredObject = IfAlive(sState.hovered);
    data->pressedObject = IfAlive(sState.pressed);
    Deliver(target, handler, data);
}

// The nearest object with a trigger, on or above this one.
SceneObject* ReceiverOf(const SceneObject& object) {
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        const auto isOnNode = [node](const EventTrigger* trigger) {
            return &trigger->Owner() == &node->Owner();
        };
        if (std::ranges::any_of(sTriggers, isOnNode)) return &node->Owner();
    }
    return nullptr;
}

// Whatever draws objects with triggers: embedded objects, the latest first, and then the camera as null.
std::vector<SceneObject*> DrawingRoots() {
    std::vector<SceneObject*> roots;
    for (const EventTrigger* trigger : sTriggers) {
        SceneObject* root = SceneDrawing::EmbeddedRoot(trigger->Owner());
        // Triggers under the roots A, B and A again give B, A and then null.
        if (root && std::ranges::find(roots, root) == roots.end()) roots.insert(roots.begin(), root);
    }
    roots.push_back(nullptr);
    return roots;
}

ObjectPtr ReceiverAtPointer(const SceneObject* except = nullptr) {
    if (sTriggers.empty()) return nullptr;
    // Renderers without a receiver are refused, so they do not block the objects behind them.
    const auto accept = [except](Renderer& renderer) {
        const SceneObject* receiver = ReceiverOf(renderer.Owner());
        return receiver && receiver != except;
    };
    for (SceneObject* root : DrawingRoots()) {
        // A covered root is skipped by itself; the others may still be hit at this point.
        if (isCovered && isCovered(sState.position, root)) continue;
        if (const auto hit = SceneDrawing::Pick(sState.position, root, accept)) {
            return Shared(ReceiverOf(hit->Owner()));
        }
    }
    return nullptr;
}

void Hover() {
    // The new object is stored before anything is sent, so OnPointerExit already sees it as
    // hoveredObject. Either side may be null, and then that event goes nowhere.
    const ObjectPtr left = std::exchange(sState.hovered, ReceiverAtPointer());
    if (left == sState.hovered) return;
    Send(left, &EventTrigger::OnPointerExit);
    Send(sState.hovered, &EventTrigger::OnPointerEnter);
}

void Press() {
    // The press stays with this object until the release, wherever the pointer goes. It is null
    // for a press on nothing, which also clears the selection below.
    sState.pressed = sState.hovered;
    sState.pressPosition = sState.position;
    sState.dragging = false;
    SetSelected(sState.pressed);
    Send(sState.pressed, &EventTrigger::OnPointerDown);
    Send(sState.pressed, &EventTrigger::OnInitializePotentialDrag);
}

void Drag() {
    if (!sState.pressed) return;
    if (!sState.dragging) {
        // After a press at (100, 100), a move to (106, 108) is exactly 10 pixels away and starts
        // the drag. Its first delta is then (6, 8), counted from the press.
        if (glm::distance(sState.position, sState.pressPosition) < kDragThreshold) return;
        sState.dragging = true;
        sState.previous = sState.pressPosition;  // so that the steps add up to the whole way
        Send(sState.pressed, &EventTrigger::OnBeginDrag);
    }
    Send(sState.pressed, &EventTrigger::OnDrag);
}

void Release() {
    Send(sState.pressed, &EventTrigger::OnPointerUp);
    if (sState.dragging) {
        // What is dragged usually follows the pointer, and would hide the place where it is dropped.
        Send(ReceiverAtPointer(sState.pressed.get()), &EventTrigger::OnDrop);
        Send(sState.pressed, &EventTrigger::OnEndDrag);
    } else if (sState.pressed == sState.hovered) {
        Send(sState.pressed, &EventTrigger::OnPointerClick);
    }
    // Cleared last, because the events above still report the pressed object and the drag.
    sState.pressed = nullptr;
    sState.dragging = false;
}

void OnPointer(const Input::PointerEvent& event) {
    sState.previous = std::exchange(sState.position, event.position);
    sState.scroll = event.scroll;
    // This must come before the switch: Press, Release and the scroll event all rely on the object
    // now under the pointer.
    Hover();
    switch (event.kind) {
        using enum Input::PointerEvent::Kind;
        case Move:
            return Drag();
        case Down:
            return Press();
        case Up:
            return Release();
        case Scroll:
            return Send(sState.hovered, &EventTrigger::OnScroll);
    }
}

void UpdateSelected() {
    using Input::Key;
    if (!Selected()) return;
    // Selected is asked again for each event below, since a handler may have changed the selection
    // or destroyed the object.
    Send(Selected(), &EventTrigger::OnUpdateSelected);

    // Opposite keys cancel out, and Right with Up gives (1, 1).
    const Vec2 step(Input::WentDown(Key::Right) - Input::WentDown(Key::Left),
                    Input::WentDown(Key::Up) - Input::WentDown(Key::Down));
    if (step != Vec2(0)) {
        const auto data = NewEvent<AxisEventData>();
        data->moveVector = step;
        Deliver(Selected(), &EventTrigger::OnMove, data);
    }
    if (Input::WentDown(Key::Return)) Send(Selected(), &EventTrigger::OnSubmit);
    if (Input::WentDown(Key::Escape)) Send(Selected(), &EventTrigger::OnCancel);
}

void Listen() {
    if (std::exchange(sListening, true)) return;
    // Gives the first event a true starting point for its delta.
    sState.position = Input::PointerPosition();
    Input::Subscribe(OnPointer);
    FrameLoop::Subscribe(FrameLoop::Phase::Animate, UpdateSelected);
    // Lets go of the objects that the state holds; the triggers leave through Remove.
    FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [] { sState = {}; });
}

}  // namespace

std::shared_ptr<SceneObject> Selected() {
    return IfAlive(sState.selected);
}

void SetSelected(const std::shared_ptr<SceneObject>& object) {
    Listen();
    // A copy, because `object` may refer to a part of sState that a handler changes.
    const ObjectPtr chosen = object;
    const ObjectPtr before = std::exchange(sState.selected, chosen);
    if (before == chosen) return;
    Send(before, &EventTrigger::OnDeselect);
    // OnDeselect may have selected something else. That inner call has then sent its own OnSelect,
    // and this one would be out of date.
    if (sState.selected == chosen) Send(chosen, &EventTrigger::OnSelect);
}

void Add(EventTrigger* trigger) {
    Listen();
    sTriggers.push_back(trigger);
}

void Remove(EventTrigger* trigger) {
    std::erase(sTriggers, trigger);
}

}  // namespace felt::engine::SceneEvents
