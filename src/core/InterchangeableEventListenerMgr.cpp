/*
 * Turns each public call into a pair of category default and bus, and hands both to the private
 * Add or Remove. These insist on a bus, fill in what the caller left out, and pass the result to
 * mEventMgr, which keeps the records that RemoveAll uses.
 */
#include "core/InterchangeableEventListenerMgr.h"

#include "base/Error.h"
#include "core/GameMode.h"
#include "core/SceneMgr.h"

namespace felt {
namespace {

using Registry = InterchangeableEventListenerMgr;

// An unset finder and a finder that returns null both end as null here, which Require then reports
// with the event's name.
EventDispatcherNode* BusOf(const std::function<EventDispatcherNode*()>& find) {
    return find ? find() : nullptr;
}

EventDispatcherNode& Require(EventDispatcherNode* bus, const EventKey& type) {
    if (!bus) throw Error("the manager that carries the event {} does not exist", type.name);
    return *bus;
}

}  // namespace

// The other categories copy mDefdele, so it must stay declared ahead of them in the class. They
// are separate copies: a later SetDefCallback changes only what AddEvent and RemoveEvent use.
Registry::InterchangeableEventListenerMgr(const Listener& callback, int priority)
    : mDefdele{callback, priority},
      mNetworkDele(mDefdele),
      mSceneDele(mDefdele),
      mUIDele(mDefdele),
      mModeDele(mDefdele) {}

Registry& Registry::SetDefCallback(Listener callback, int priority, bool) {
    // The priority is replaced along with the callback. A registry built with 99 falls back to 0
    // for this category when the caller passes no priority.
    return Replace(mDefdele, std::move(callback), priority);
}

Registry& Registry::SetNetworkCallback(Listener callback, int priority, bool) {
    return Replace(mNetworkDele, std::move(callback), priority);
}

Registry& Registry::SetSceneCallback(Listener callback, int priority, bool) {
    return Replace(mSceneDele, std::move(callback), priority);
}

Registry& Registry::SetUICallback(Listener callback, int priority, bool) {
    return Replace(mUIDele, std::move(callback), priority);
}

Registry& Registry::SetModeCallback(Listener callback, int priority, bool) {
    return Replace(mModeDele, std::move(callback), priority);
}

void Registry::AddEvent(EventDispatcherNode& dis, const EventKey& type, const Listener& callback,
                        int priority, bool dispatchOnce) {
    Add(mDefdele, &dis, type, callback, priority, dispatchOnce);
}

void Registry::AddNetEvent(const EventKey& type, const Listener& callback, int priority, bool dispatchOnce) {
    Add(mNetworkDele, BusOf(networkBus), type, callback, priority, dispatchOnce);
}

void Registry::AddSceneEvent(const EventKey& type, const Listener& callback, int priority,
                             bool dispatchOnce) {
    // The instance is looked up at each call, so a registry may be built before the manager
    // exists, but not used for its events until then.
    Add(mSceneDele, SceneMgr::Instance(), type, callback, priority, dispatchOnce);
}

void Registry::AddUIEvent(const EventKey& type, const Listener& callback, int priority, bool dispatchOnce) {
    Add(mUIDele, BusOf(uiBus), type, callback, priority, dispatchOnce);
}

void Registry::AddModeEvent(const EventKey& type, const Listener& callback, int priority, bool dispatchOnce) {
    Add(mModeDele, GameMode::Instance(), type, callback, priority, dispatchOnce);
}

void Registry::RemoveEvent(EventDispatcherNode& dis, const EventKey& type, const Listener& callback) {
    Remove(mDefdele, &dis, type, callback);
}

void Registry::RemoveNetEvent(const EventKey& type, const Listener& callback) {
    Remove(mNetworkDele, BusOf(networkBus), type, callback);
}

void Registry::RemoveSceneEvent(const EventKey& type, const Listener& callback) {
    Remove(mSceneDele, SceneMgr::Instance(), type, callback);
}

void Registry::RemoveUIEvent(const EventKey& type, const Listener& callback) {
    Remove(mUIDele, BusOf(uiBus), type, callback);
}

void Registry::RemoveModeEvent(const EventKey& type, const Listener& callback) {
    Remove(mModeDele, GameMode::Instance(), type, callback);
}

Registry& Registry::Replace(Default& category, Listener callback, int priority) {
    // Only later calls see the new default; listeners already attached keep the callback and
    // priority they were given.
    category = {std::move(callback), priority};
    return *this;
}

void Registry::Add(const Default& category, EventDispatcherNode* bus, const EventKey& type,
                   const Listener& callback, int priority, bool dispatchOnce) {
    // Since -1 means the default, it cannot be asked for as a priority of its own here: with a
    // default of 99, -1 becomes 99, while 0 and -2 pass unchanged.
    mEventMgr.AddListener(Require(bus, type), callback ? callback : category.dele, type,
                          priority == kDefaultPriority ? category.priority : priority, dispatchOnce);
}

void Registry::Remove(const Default& category, EventDispatcherNode* bus, const EventKey& type,
                      const Listener& callback) {
    // An empty callback means the default of this moment. A listener attached under an earlier
    // default must be named explicitly, or be removed through RemoveAll.
    mEventMgr.DetachListener(Require(bus, type), callback ? callback : category.dele, type);
}

}  // namespace felt
