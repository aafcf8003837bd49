/*
 * Keeps the started routines in one list and resumes those whose wait is over at each pass of the
 * frame. A RunningRoutine owns the outermost coroutine, and each coroutine owns the one it awaits,
 * so resuming and asking for the wait both go down that chain.
 */
#include "engine/frame/Routine.h"

#include "base/LogStream.h"
#include "base/StableList.h"
#include "engine/frame/Time.h"

namespace felt::engine {
namespace {

// Frame lengths add up with rounding errors, which must not cost a wait one more frame.
constexpr double kTimeTolerance = 1e-6;

StableList<std::shared_ptr<RunningRoutine>> sRunning;

}  // namespace

bool Routine::Resume() {
    if (!mHandle) return false;
    const auto& inner = mHandle.promise().inner;
    // The innermost routine goes first. Once it has ended, resuming the outer one lets its await
    // drop the inner routine and rethrow its failure.
    if (inner && inner->Resume()) return true;
    mHandle.resume();
    return !mHandle.done();
}

Wait Routine::CurrentWait() const {
    const promise_type& promise = mHandle.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

void Routine::RethrowFailure() const {
    if (mHandle && mHandle.promise().failure) std::rethrow_exception(mHandle.promise().failure);
}

std::shared_ptr<RunningRoutine> RunningRoutine::Start(Routine routine, std::shared_ptr<Object> host) {
    auto running = std::make_shared<RunningRoutine>();
    if (!Exists(host)) return running;
    running->mRoutine = std::move(routine);
    running->mHost = std::move(host);
    // Listed before the first resume, because a routine that ends at once takes itself off the
    // list.
    sRunning.Add(running);
    running->Resume();
    return running;
}

void RunningRoutine::Stop() {
    // Removal may drop the last other reference to this object.
    const auto self = Shared(this);
    const auto host = std::exchange(mHost, nullptr);
    sRunning.Remove(self);
    // A coroutine must not be destroyed while it runs, so Resume calls Stop again after it
    // suspends.
    if (!mResuming) mRoutine = {};
}

void RunningRoutine::StopAllOf(const Object* host) {
    sRunning.ForEach([host](const auto& running) {
        if (running->mHost.get() == host) running->Stop();
    });
}

void RunningRoutine::ResumeAll(RoutinePass pass) {
    sRunning.ForEach([pass](const auto& running) {
        if (!Exists(running->mHost)) {
            running->Stop();
        } else if (running->IsDue(pass)) {
            running->Resume();
        }
    });
}

bool RunningRoutine::IsDue(RoutinePass pass) const {
    return pass == mPass && Time::FrameCount() >= mDueFrame && Time::Now() + kTimeTolerance >= mDueTime;
}

void RunningRoutine::Resume() {
    const auto host = mHost;
    mResuming = true;
    const bool waiting = mRoutine.Resume();
    mResuming = false;

    if (waiting && IsRunning()) {
        const Wait wait = mRoutine.CurrentWait();
        mPass = wait.pass;
        // WaitFrames(2) in frame 10 is due in frame 12.
        mDueFrame = Time::FrameCount() + wait.frames;
        mDueTime = Time::Now() + (wait.seconds > 0 ? wait.seconds : 0);
    } else {
        Guarded([this] { mRoutine.RethrowFailure(); });
        Stop();
    }
}

}  // namespace felt::engine
