#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/system/Device.h"

// What this floor needs from those above it. Any of these may be unset. Main thread only.
namespace felt::NetHooks {

struct LastPing {
    int milliseconds = 0;
    engine::Device::Reachability reachability = engine::Device::Reachability::NotReachable;
};

// What the phone-state monitor saw at its last ping; nothing while there is no monitor.
inline std::function<std::optional<LastPing>()> lastPing;

// The component on which the ping probe and the delayed reports run; null while there is none.
inline std::function<engine::Component*()> routineHost;

inline void StartRoutine(engine::Routine routine) {
    if (engine::Component* host = routineHost ? routineHost() : nullptr) {
        host->StartRoutine(std::move(routine));
    }
}

// Switches the frame-rate report on or off.
inline std::function<void(bool on)> reportFrameRate;

}  // namespace felt::NetHooks
