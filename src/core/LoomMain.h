#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace felt {

// Moves work to a worker thread and back to the main thread. The first use must be on the main thread;
// the workers are joined at quit, so whatever blocks one must watch Application::IsQuitting.
class LoomMain : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr int maxThreads = 8;

    // Makes the dispatcher's scene object, once.
    static void Initialize();

    // Null while the dispatcher is disabled and after its end.
    static LoomMain* Current();

    // Runs `action` in the dispatcher's next frame step, or in the first one that is `time` seconds of game
    // time away. A failure is logged. Any thread, but the delayed form only on the main thread.
    static void QueueOnMainThread(Action action, float time = 0);

    // Runs `action` on a worker; a failure is swallowed. Blocks while `maxThreads` workers are busy.
    static void RunAsync(Action action);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace felt
