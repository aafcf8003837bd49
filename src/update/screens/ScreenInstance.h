#pragma once

#include <memory>

#include "engine/frame/FrameLoop.h"

namespace felt {

// The one T, made at its first use and let go at quit, with the widgets and callbacks that it holds.
template <class T>
class ScreenInstance {
public:
    static T* Get() {
        [[maybe_unused]] static const bool sSubscribed = [] {
            engine::FrameLoop::Subscribe(engine::FrameLoop::Phase::Shutdown, &Clear);
            return true;
        }();
        if (!sInstance) sInstance = std::make_shared<T>();
        return sInstance.get();
    }

    // The next use makes a new one.
    static void Clear() { const auto last = std::move(sInstance); }

private:
    static inline std::shared_ptr<T> sInstance;
};

}  // namespace felt
