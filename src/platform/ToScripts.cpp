/*
 * Passes events and bridge calls on to the scripts, and drops them silently while there is no
 * window manager or callMethod is unset.
 */
#include "platform/ToScripts.h"

#include "presentation/UIMgr.h"

namespace felt::ToScripts {

void Raise(const char* event) {
    if (UIMgr* bus = UIMgr::Instance()) bus->QueueEvent(event);
}

void Raise(const char* event, Value payload) {
    if (UIMgr* bus = UIMgr::Instance()) bus->QueueEventLua(event, std::move(payload));
}

void CallBridge(const std::string& function, const Value::List& args) {
    if (callMethod) callMethod("MorskLib", function, args);
}

}  // namespace felt::ToScripts
