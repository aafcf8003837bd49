#pragma once

#include <functional>

#include "core/EventListenerMgr.h"

namespace felt {

// A registry that knows the managers' buses and has a default callback and priority for each, which
// stand in for an empty callback and for kDefaultPriority. Naming a bus that does not exist is an error.
class InterchangeableEventListenerMgr : public Object {
public:
    using Self = InterchangeableEventListenerMgr;
    using Listener = EventListenerDele;

    static constexpr int kDefaultPriority = -1;

    // The buses that live on higher floors.
    static inline std::function<EventDispatcherNode*()> networkBus;
    static inline std::function<EventDispatcherNode*()> uiBus;

    InterchangeableEventListenerMgr(const Listener& callback, int priority);

    // The once flag has no effect: each attachment brings its own.
    Self& SetDefCallback(Listener callback, int priority = 0, bool dispatchOnce = false);
    Self& SetNetworkCallback(Listener callback, int priority = 0, bool dispatchOnce = false);
    Self& SetSceneCallback(Listener callback, int priority = 0, bool dispatchOnce = false);
    Self& SetUICallback(Listener callback, int priority = 0, bool dispatchOnce = false);
    Self& SetModeCallback(Listener callback, int priority = 0, bool dispatchOnce = false);

    void AddEvent(EventDispatcherNode& dis, const EventKey& type, const Listener& callback = {},
                  int priority = kDefaultPriority, bool dispatchOnce = false);
    void AddNetEvent(const EventKey& type, const Listener& callback = {}, int priority = kDefaultPriority,
                     bool dispatchOnce = false);
    void AddSceneEvent(const EventKey& type, const Listener& callback = {}, int priority = kDefaultPriority,
                       bool dispatchOnce = false);
    void AddUIEvent(const EventKey& type, const Listener& callback = {}, int priority = kDefaultPriority,
                    bool dispatchOnce = false);
    void AddModeEvent(const EventKey& type, const Listener& callback = {}, int priority = kDefaultPriority,
                      bool dispatchOnce = false);

    void RemoveEvent(EventDispatcherNode& dis, const EventKey& type, const Listener& callback = {});
    void RemoveNetEvent(const EventKey& type, const Listener& callback = {});
    void RemoveSceneEvent(const EventKey& type, const Listener& callback = {});
    void RemoveUIEvent(const EventKey& type, const Listener& callback = {});
    void RemoveModeEvent(const EventKey& type, const Listener& callback = {});

    void RemoveAll() { mEventMgr.DetachListenerAll(); }

private:
    struct Default {
        Listener dele;
        int priority;
    };

    Self& Replace(Default& category, Listener callback, int priority);
    void Add(const Default& category, EventDispatcherNode* bus, const EventKey& type,
             const Listener& callback, int priority, bool dispatchOnce);
    void Remove(const Default& category, EventDispatcherNode* bus, const EventKey& type,
                const Listener& callback);

    EventListenerMgr mEventMgr;
    Default mDefdele;
    Default mNetworkDele;
    Default mSceneDele;
    Default mUIDele;
    Default mModeDele;
};

}  // namespace felt
