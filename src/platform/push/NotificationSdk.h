#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Sdk.h"

namespace felt {

// The phone's local notifications. Main thread only.
class NotificationSdk : public Sdk<NotificationSdk> {
public:
    static constexpr const char* kName = "local notifications";
    static constexpr int32_t kHighImportance = 4;
    static constexpr int32_t kPublicOnLockScreen = 1;

    struct Channel {
        std::string id;
        std::string name;
        int32_t importance = 0;
        std::string description;
        bool lights = false;
        bool vibration = false;
        int32_t lockScreenVisibility = 0;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::array<uint8_t, 4> rgba{};
    };

    virtual void RegisterChannel(const Channel& channel) = 0;

    // Fires now, and once.
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace felt
