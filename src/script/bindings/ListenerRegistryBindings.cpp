#include "core/InterchangeableEventListenerMgr.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using Registry = InterchangeableEventListenerMgr;

// Here nil stands for the category's default callback, not for one that does nothing.
using Listener = const std::optional<EventListenerDele>&;

auto Adding(decltype(&Registry::AddNetEvent) add) {
    return [add](Registry& self, const EventKey& type, Listener callback, int priority, bool dispatchOnce) {
        (self.*add)(type, callback.value_or(nullptr), priority, dispatchOnce);
    };
}

auto Removing(decltype(&Registry::RemoveNetEvent) remove) {
    return [remove](Registry& self, const EventKey& type, Listener callback) {
        (self.*remove)(type, callback.value_or(nullptr));
    };
}

void AddEvent(Registry& self, EventDispatcherNode& dis, const EventKey& type, Listener callback, int priority,
              bool dispatchOnce) {
    self.AddEvent(dis, type, callback.value_or(nullptr), priority, dispatchOnce);
}

void RemoveEvent(Registry& self, EventDispatcherNode& dis, const EventKey& type, Listener callback) {
    self.RemoveEvent(dis, type, callback.value_or(nullptr));
}

}  // namespace

void BindListenerRegistry(ScriptState& vm) {
    const Value::List plain = Defaults(0, false);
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
        .Method("AddEvent", AddEvent, ofCategory)
        .Method("AddNetEvent", Adding(&Registry::AddNetEvent), ofCategory)
        .Method("AddSceneEvent", Adding(&Registry::AddSceneEvent), ofCategory)
        .Method("AddUIEvent", Adding(&Registry::AddUIEvent), ofCategory)
        .Method("AddModeEvent", Adding(&Registry::AddModeEvent), ofCategory)
        .Method("RemoveEvent", RemoveEvent)
        .Method("RemoveNetEvent", Removing(&Registry::RemoveNetEvent))
        .Method("RemoveSceneEvent", Removing(&Registry::RemoveSceneEvent))
        .Method("RemoveUIEvent", Removing(&Registry::RemoveUIEvent))
        .Method("RemoveModeEvent", Removing(&Registry::RemoveModeEvent))
        .Method("RemoveAll", &Registry::RemoveAll);
}

}  // namespace felt::script
