#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcherNode.h"

namespace felt {

// Remembers the listeners that one owner attached, so that it can detach them all at once. Changes
// reach a dispatcher at its next update, and both calls look only at the listeners applied there.
class EventListenerMgr : public Object {
public:
    void AddListener(EventDispatcherNode& dis, const EventListenerDele& dele, const EventKey& type,
                     int priority = 0, bool dispatchOnce = false);
    void DetachListener(EventDispatcherNode& dis, const EventListenerDele& dele, const EventKey& type);
    void DetachListenerAll();

private:
    struct EventListenerData {
        std::weak_ptr<EventDispatcherNode> dis;
        EventListenerDele dele;
        std::string type;
    };

    std::vector<EventListenerData> mlistener;
};

}  // namespace felt
