/*
 * Exposes two event registries to scripts: a listener manager that scripts can construct, and a
 * registry with separate add, remove and callback methods for net, scene, UI and mode events. Two
 * lists of default arguments, built once at the top, are shared by the registrations so that
 * related methods treat omitted arguments alike.
 */
#include "core/InterchangeableEventListenerMgr.h"
#include "script/binding/Class.h"

namespace felt::script {

void BindListenerRegistry(ScriptState& vm) {
    using Registry = InterchangeableEventListenerMgr;
    // These stand in for the last two arguments when a script leaves them out, so the methods
    // sharing this list must end in a number and a flag.
    const Value::List plain = Defaults(0, false);
    // Differs from the list above in its first value, which comes from the registry's own
    // constant, so a change to that constant reaches all five Add methods.
    const Value::List ofCategory = Defaults(Registry::kDefaultPriority, false);

    Class<EventListenerMgr>(vm, "EventListenerMgr")
        .Constructors<EventListenerMgr()>()
        .Method("AddListener", &EventListenerMgr::AddListener, plain)
        .Method("DetachListener", &EventListenerMgr::DetachListener)
        .Method("DetachListenerAll", &EventListenerMgr::DetachListenerAll);

    Class<Registry>(vm, "InterchangeableEventListenerMgr")
        .Method("SetDefCallback", &Registry::SetDefCallback, plain)
        .Method("SetNetworkCallback", &Registry::SetNetworkCallback, plain)
        .Method("SetSceneCallback", &Registry::SetSceneCallback, plain)
        .Method("SetUICallback", &Registry::SetUICallback, plain)
        .Method("SetModeCallback", &Registry::SetModeCallback, plain)
        .Method("AddEvent", &Registry::AddEvent, ofCategory)
        .Method("AddNetEvent", &Registry::AddNetEvent, ofCategory)
        .Method("AddSceneEvent", &Registry::AddSceneEvent, ofCategory)
        .Method("AddUIEvent", &Registry::AddUIEvent, ofCategory)
        .Method("AddModeEvent", &Registry::AddModeEvent, ofCategory)
        .Method("RemoveEvent", &Registry::RemoveEvent)
        .Method("RemoveNetEvent", &Registry::RemoveNetEvent)
        .Method("RemoveSceneEvent", &Registry::RemoveSceneEvent)
        .Method("RemoveUIEvent", &Registry::RemoveUIEvent)
        .Method("RemoveModeEvent", &Registry::RemoveModeEvent)
        .Method("RemoveAll", &Registry::RemoveAll);
}

}  // namespace felt::script
