#pragma once

#include <memory>
#include <utility>

#include "base/Delegate.h"
#include "base/Error.h"
#include "engine/frame/FrameLoop.h"

namespace felt {

// The base of the interface to an outside SDK, and the place where a build puts its version of it.
// `Interface::kName` says what the SDK is for.
template <class Interface>
class Sdk {
public:
    virtual ~Sdk() = default;

    // Comes before the managers are made.
    static void Install(std::shared_ptr<Interface> sdk) { sInstalled = std::move(sdk); }

    // Throws when the build has none. Any thread.
    static Interface& Get() {
        if (!sInstalled) throw Error("this build has no {}", Interface::kName);
        return *sInstalled;
    }

private:
    static inline std::shared_ptr<Interface> sInstalled;
};

// A callback that an SDK may call on any thread. `function` runs at the start of the next frame, with
// copies of the arguments, unless `owner` has ended by then.
template <class F>
auto OnMainThread(Object* owner, F function) {
    return [call = WhileAlive(owner, std::move(function))](auto... args) {
        engine::FrameLoop::Post([call, args...] { call(args...); });
    };
}

}  // namespace felt
