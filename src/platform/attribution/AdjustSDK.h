#pragma once

#include <string>

#include "core/EventDispatcherNode.h"

namespace felt {

// Reports events, revenue and the push token to attribution, and keeps the device's id there. Its
// `Instance` is null until its first frame. Main thread only.
class AdjustSDK : public EventDispatcherNode, public SingleInstance<AdjustSDK> {
public:
    // The device's id in the last successful session.
    std::string adid;

    void OnFirstFrame() override;

    // Start and stop listening on the window manager for the push token and the device's id.
    void SDKInit();
    void Clear();

    // Both ignore an event that carries no text for the scripts.
    void PushToken(const std::shared_ptr<EventData>& event);
    void GetAdid(const std::shared_ptr<EventData>& event);

    void AddEvent(const std::string& str);
    void AddBuyEvent(const std::string& key, double value, const std::string& currencyType,
                     const std::string& transactionId);
};

}  // namespace felt
