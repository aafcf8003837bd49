/*
 * Records the dispatcher, callback and event name of each attachment that it requests, and builds
 * the matching detach requests from these records. Dispatchers are held weakly, so one that is
 * gone is skipped.
 */
#include "core/EventListenerMgr.h"

#include "core/log/Log.h"

namespace felt {

void EventListenerMgr::AddListener(EventDispatcherNode& dis, const EventListenerDele& dele,
                                   const EventKey& type, int priority, bool dispatchOnce) {
    if (dis.HasListener(type, dele)) {
        Log::Warning("添加消息失败重复添加消息id=" + type.name);
        return;
    }
    mlistener.push_back({Weak(&dis), dele, type.name});
    dis.AttachListener(type, dele, priority, dispatchOnce);
}

void EventListenerMgr::DetachListener(EventDispatcherNode& dis, const EventListenerDele& dele,
                                      const EventKey& type) {
    if (!dis.HasListener(type, dele)) return;
    dis.DetachListener(type, dele);
    std::erase_if(mlistener, [&](const EventListenerData& record) {
        return record.dis.lock().get() == &dis && record.type == type.name && record.dele == dele;
    });
}

void EventListenerMgr::DetachListenerAll() {
    // This also cancels attachments that are still waiting, since a dispatcher applies its changes
    // in order and the detach comes after the attach.
    for (const EventListenerData& record : std::exchange(mlistener, {})) {
        if (const auto dis = record.dis.lock()) dis->DetachListener(record.type, record.dele);
    }
}

}  // namespace felt
