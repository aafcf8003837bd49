#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/EventData.h"
#include "core/LogicNode.h"

namespace felt {

// A node with an event bus, and the base of most managers. Listeners are called in descending
// priority, equal ones in the order in which they came.
//
// Each update applies the listener changes, delivers what was queued before the previous update ended,
// and then sets aside what has been queued since. So an event queued before this node's update in one
// frame arrives in the next, and one queued after it arrives a frame later still.
//
// Main thread only, unless `threadSafe` is set: then any thread may queue events and listener changes.
class EventDispatcherNode : public LogicNode {
public:
    // Both take effect at the next update.
    void AttachListener(EventKey type, EventListenerDele listener, int priority = 0,
                        bool dispatchOnce = false);
    void DetachListener(EventKey type, EventListenerDele listener);

    // An attachment that is still waiting does not count.
    bool HasListener(const EventKey& type, const EventListenerDele& listener) const;

    // Drops every listener and every waiting change; queued events stay.
    void CleanAll();

    void QueueEvent(std::shared_ptr<EventData> data);
    void QueueEvent(EventKey key) { QueueEvent(std::make_shared<EventData>(std::move(key))); }
    void QueueEventLua(EventKey key, Value data);

    template <class T>
    void QueueEvent(EventKey key, T value) {
        QueueEvent(std::make_shared<EventDataOf<T>>(std::move(key), std::move(value)));
    }

    // Delivers at once, on the calling thread, whether or not the node is valid.
    void QueueEventNow(const std::shared_ptr<EventData>& data);
    void QueueEventNow(EventKey key) { QueueEventNow(std::make_shared<EventData>(std::move(key))); }

    template <class T>
    void QueueEventNow(EventKey key, T value) {
        QueueEventNow(std::make_shared<EventDataOf<T>>(std::move(key), std::move(value)));
    }

    // A listener that throws loses its event and ends the update; the events behind it come first in
    // the next one.
    void OnUpdate() override;

protected:
    void AttachListenerNow(const EventKey& type, EventListenerDele listener, int priority, bool dispatchOnce);
    void DetachListenerNow(const EventKey& type, const EventListenerDele& listener);

private:
    struct EventInfo {
        EventListenerDele listener;
        int priority = 0;
        bool dispatchOnce = false;
    };

    struct ListenerPack {
        EventKey eventKey;
        EventInfo listener;
        bool addOrRemove = false;
    };

    using ListenerList = std::vector<EventInfo>;

    void ApplyListenerChanges();
    void Deliver(const std::shared_ptr<EventData>& data);

    // One lock for all dispatchers, so that a listener may queue on any of them.
    static inline std::recursive_mutex evtQueueLock;

    // A delivery holds the list that it walks, so a listener may clear the map.
    std::unordered_map<std::string, std::shared_ptr<ListenerList>> mEventDic;
    // Keeps its capacity from update to update, and so serves as the pool of its records.
    std::vector<ListenerPack> m_listenersToUpdate;
    std::recursive_mutex mListenersMutex;
    std::deque<std::shared_ptr<EventData>> m_eventQueueNow;
    std::deque<std::shared_ptr<EventData>> evtQueueNext;
};

// An empty dispatcher for the scripts, first among the managers.
class LogicCore : public EventDispatcherNode, public SingleInstance<LogicCore> {
public:
    void OnCreate() override { SetInstance(); }
};

}  // namespace felt
