/*
 * Clears the handlers in one go and passes events to those that are set.
 */
#include "presentation/input/EventTriggerListener.h"

namespace felt {

void EventTriggerListener::ClearEventTrigger() {
    // A new handler field must be added to this list, or it keeps its function after clearing.
    for (Handler* handler : {&onClick, &onDown, &onEnter, &onExit, &onUp, &onSelect, &onUpdateSelect,
                             &onBeginDrag, &onCancel, &onDeselect, &onDrag, &onDrop, &onEndDrag, &onMove,
                             &onInitializePotentialDrag, &onScroll, &onSubmit}) {
        *handler = nullptr;
    }
}

void EventTriggerListener::Call(const Handler& handler, Base data) {
    if (handler) handler(Shared(&Owner()), data);
}

}  // namespace felt
