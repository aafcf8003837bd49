#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Sdk.h"

namespace felt {

// Tells which campaign brought a player. Its failures stay inside it. Main thread only, the callback
// included.
class AttributionSdk : public Sdk<AttributionSdk> {
public:
    static constexpr const char* kName = "attribution SDK";

    struct Config {
        std::string appToken;
        std::string environment = "sandbox";
        std::string logLevel = "info";
        bool sendInBackground = false;
        bool eventBuffering = false;
    };

    struct Revenue {
        double amount = 0;
        std::string currency;
        std::string transactionId;
    };

    virtual void Start(const Config& config,
                       std::function<void(const std::string& deviceId)> sessionSucceeded) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void TrackEvent(const std::string& eventToken, const std::optional<Revenue>& revenue) = 0;
};

}  // namespace felt
