#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "base/Object.h"

namespace felt::engine {

// The moments of a frame at which routines go on.
enum class RoutinePass { FixedStep, Frame, EndOfFrame };

// What a routine waits for: the first `pass` that is at least `frames` frames and `seconds` of game
// time away.
struct Wait {
    RoutinePass pass = RoutinePass::Frame;
    int32_t frames = 1;
    float seconds = 0;
};

constexpr Wait NextFrame() {
    return {};
}

constexpr Wait WaitFrames(int32_t frames) {
    return {RoutinePass::Frame, frames < 1 ? 1 : frames};
}

constexpr Wait WaitSeconds(float seconds) {
    return {RoutinePass::Frame, 1, seconds};
}

constexpr Wait WaitFixedUpdate() {
    return {RoutinePass::FixedStep, 0};
}

constexpr Wait WaitEndOfFrame() {
    return {RoutinePass::EndOfFrame, 0};
}

// A wait that can be shared and handed to a script.
class WaitObject : public Object {
public:
    explicit WaitObject(Wait wait) : wait(wait) {}
    const Wait wait;
};

// A frame-driven coroutine. It does nothing until a component starts it or another routine awaits it,
// and it can await a Wait, a WaitObject or another Routine.
//
// It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
// Name a lambda or a braced record before passing it in a co_await: GCC 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        std::suspend_always await_transform(const std::shared_ptr<WaitObject>& next) {
            return await_transform(next->wait);
        }

        auto await_transform(Routine routine) {
            struct Awaiter : std::suspend_always {
                promise_type& outer;
                explicit Awaiter(promise_type& promise) : outer(promise) {}
                bool await_ready() const { return !outer.inner->Resume(); }
                void await_resume() const { std::exchange(outer.inner, nullptr)->RethrowFailure(); }
            };
            inner = std::make_unique<Routine>(std::move(routine));
            return Awaiter(*this);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(mHandle, other.mHandle);
        return *this;
    }
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

private:
    friend class RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : mHandle(handle) {}

    // Runs to the next wait; false when it reached its end instead.
    bool Resume();
    Wait CurrentWait() const;
    void RethrowFailure() const;

    Handle mHandle;
};

// A routine that has been started. A failure inside it is logged and ends it. Main thread only.
class RunningRoutine : public Object {
public:
    // Runs `routine` to its first wait. It ends when `host` does, and holds the host until then.
    static std::shared_ptr<RunningRoutine> Start(Routine routine, std::shared_ptr<Object> host);

    bool IsRunning() const { return mHost != nullptr; }

    // Also from inside the routine itself, which then ends at its next wait.
    void Stop();

    static void StopAllOf(const Object* host);

    // For the frame loop.
    static void ResumeAll(RoutinePass pass);

private:
    bool IsDue(RoutinePass pass) const;
    void Resume();

    Routine mRoutine;
    std::shared_ptr<Object> mHost;
    RoutinePass mPass = RoutinePass::Frame;
    int64_t mDueFrame = 0;
    double mDueTime = 0;
    bool mResuming = false;
};

}  // namespace felt::engine
