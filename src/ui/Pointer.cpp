/*
 * Remembers the widget that was pressed with its ancestors, tells them whether the pointer is
 * still within them, and on release clicks those that it is within.
 */
#include "ui/Pointer.h"

#include <algorithm>

#include "ui/Component.h"

namespace felt::ui {
namespace {

bool IsWithin(const Widget* target, const Widget& widget) {
    while (target && target != &widget) target = target->Parent();
    return target != nullptr;
}

}  // namespace

void Pointer::Handle(const engine::Input::PointerEvent& event, Widget* target) {
    using Kind = engine::Input::PointerEvent::Kind;
    if (event.kind == Kind::Up) return Click(Release(), target, event.position);
    if (event.kind == Kind::Down) {
        // Ends an earlier press whose Up never came.
        Release();
        for (Widget* widget = target; widget; widget = widget->Parent()) mPressed.push_back(Shared(widget));
    }
    for (const auto& widget : mPressed) widget->OnPressed(IsWithin(target, *widget));
}

Pointer::Chain Pointer::Release() {
    for (const auto& widget : mPressed) widget->OnPressed(false);
    return std::exchange(mPressed, {});
}

void Pointer::Click(const Chain& pressed, Widget* target, Vec2 position) {
    // Settled before any listener can change the tree.
    Chain clicked = pressed;
    // Pressed on one child of a button and released on another, the first child drops out, and the
    // button becomes the initiator.
    std::erase_if(clicked, [target](const auto& widget) { return !IsWithin(target, *widget); });

    for (const auto& widget : clicked) {
        // A listener called earlier in this loop may have disposed of it.
        if (!Exists(widget)) continue;
        const auto context = std::make_shared<EventContext>();
        context->sender = widget;
        context->initiator = clicked.front();
        context->position = position;
        widget->Click(context);
    }
}

}  // namespace felt::ui
