/*
 * Moves listener changes and events through separate queues, so that code running inside a
 * callback can ask for either. Changes wait in m_listenersToUpdate until an update sorts them into
 * the lists of mEventDic. Events go from evtQueueNext to m_eventQueueNow and on to Deliver, while
 * QueueEventNow calls Deliver directly.
 */
#include "core/EventDispatcherNode.h"

#include <algorithm>

#include "core/log/Log.h"

namespace felt {
namespace {

auto FindListener(auto& list, const EventListenerDele& listener) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& info) { return info.listener == listener; });
}

}  // namespace

void EventDispatcherNode::AttachListener(EventKey type, EventListenerDele listener, int priority,
                                         bool dispatchOnce) {
    const auto lock = LockIfThreadSafe(mListenersMutex);
    // Nothing is checked here: an empty callback, an empty name or a duplicate is turned away when
    // the change is applied.
    m_listenersToUpdate.push_back({std::move(type), {std::move(listener), priority, dispatchOnce}, true});
}

void EventDispatcherNode::DetachListener(EventKey type, EventListenerDele listener) {
    const auto lock = LockIfThreadSafe(mListenersMutex);
    m_listenersToUpdate.push_back({std::move(type), {std::move(listener)}, false});
}

bool EventDispatcherNode::HasListener(const EventKey& type, const EventListenerDele& listener) const {
    const auto found = mEventDic.find(type.name);
    return found != mEventDic.end() && FindListener(*found->second, listener) != found->second->end();
}

void EventDispatcherNode::CleanAll() {
    const auto lock = LockIfThreadSafe(mListenersMutex);
    m_listenersToUpdate.clear();
    // Clearing the lists as well as the map stops a delivery that is walking one of them, since
    // its loop compares the index with the live size before each step.
    for (const auto& [name, list] : std::exchange(mEventDic, {})) list->clear();
}

void EventDispatcherNode::QueueEvent(std::shared_ptr<EventData> data) {
    const auto lock = LockIfThreadSafe(evtQueueLock);
    evtQueueNext.push_back(std::move(data));
}

void EventDispatcherNode::QueueEventLua(EventKey key, Value data) {
    QueueEvent(std::make_shared<EventDataLua>(std::move(key), std::move(data)));
}

void EventDispatcherNode::QueueEventNow(const std::shared_ptr<EventData>& data) {
    const auto lock = LockIfThreadSafe(evtQueueLock);
    Deliver(data);
}

void EventDispatcherNode::OnUpdate() {
    // Children update before this node applies its own listener changes and delivers its events.
    LogicNode::OnUpdate();
    ApplyListenerChanges();
    // An invalid node still applies listener changes, but its events stay queued.
    if (!IsValid()) return;

    const auto lock = LockIfThreadSafe(evtQueueLock);
    // A listener may run this update itself, and so take events away from under the loop.
    for (size_t count = m_eventQueueNow.size(); count > 0 && !m_eventQueueNow.empty(); --count) {
        const auto data = std::move(m_eventQueueNow.front());
        // Popped before delivery, so an update run from inside a listener cannot deliver the same
        // event again.
        m_eventQueueNow.pop_front();
        Deliver(data);
    }
    // Leftovers must go first, so the swap waits for an empty queue. Suppose two events are queued
    // and the first one's listener runs an update, which delivers the second and swaps in three
    // more: the outer loop has one turn left, and two events remain.
    if (m_eventQueueNow.empty()) m_eventQueueNow.swap(evtQueueNext);
}

void EventDispatcherNode::AttachListenerNow(const EventKey& type, EventListenerDele listener, int priority,
                                            bool dispatchOnce) {
    if (!listener || type.name.empty()) return;
    if (HasListener(type, listener)) {
        Log::LogFormat("LogicNode, AttachListenerNow: EventListenerDele is already in list for event: {}",
                       type.name);
        return;
    }

    auto& list = mEventDic[type.name];
    // HasListener dereferences the entry that it finds, so the null pointer made by the lookup
    // above must not stay in the map.
    if (!list) list = std::make_shared<ListenerList>();
    // Stops at the first strictly lower priority, so equals keep their order: a new 3 in 5, 3, 3,
    // 1 goes just before the 1.
    const auto firstLower = std::find_if(list->begin(), list->end(),
                                         [&](const EventInfo& info) { return info.priority < priority; });
    list->insert(firstLower, {std::move(listener), priority, dispatchOnce});
}

void EventDispatcherNode::DetachListenerNow(const EventKey& type, const EventListenerDele& listener) {
    if (!listener || type.name.empty()) {
        Log::Error("EventDispatcherNode 301行  回调函数或者 事件类型不能为空");
    } else if (HasListener(type, listener)) {
        ListenerList& list = *mEventDic[type.name];
        list.erase(FindListener(list, listener));
    }
}

void EventDispatcherNode::ApplyListenerChanges() {
    const auto lock = LockIfThreadSafe(mListenersMutex);
    // Applied in the order of the requests, so attaching and then detaching a listener before one
    // update leaves it detached.
    for (size_t i = 0; i < m_listenersToUpdate.size(); ++i) {
        auto [type, info, attach] = std::move(m_listenersToUpdate[i]);
        if (attach) {
            AttachListenerNow(type, std::move(info.listener), info.priority, info.dispatchOnce);
        } else {
            DetachListenerNow(type, info.listener);
        }
    }
    m_listenersToUpdate.clear();
}

void EventDispatcherNode::Deliver(const std::shared_ptr<EventData>& data) {
    const auto found = data ? mEventDic.find(data->name) : mEventDic.end();
    if (found == mEventDic.end()) return;
    const auto list = found->second;

    std::vector<EventListenerDele> onceOnly;
    for (size_t i = 0, count = list->size(); i < count && i < list->size(); ++i) {
        // Noted before the call, as the callback may change the list. Removal waits until after
        // the loop because erasing here would shift the entries still to be visited; a Break
        // leaves unreached ones attached.
        if ((*list)[i].dispatchOnce) onceOnly.push_back((*list)[i].listener);
        (*list)[i].listener(data);
        if (data->isBreak) break;
    }
    for (const EventListenerDele& listener : onceOnly) {
        // Searched for again, because a callback may already have removed it.
        if (const auto info = FindListener(*list, listener); info != list->end()) list->erase(info);
    }
}

}  // namespace felt
