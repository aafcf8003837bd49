/*
 * Advances the clock once a frame and hands control, in a fixed order, to phase listeners, scene
 * hooks and routines. Run repeats Step until a quit is requested, and Shutdown takes everything
 * down afterwards. Posted actions cross from other threads through a queue under a mutex; the rest
 * of the state here has no lock.
 */
#include "engine/frame/FrameLoop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "base/LogStream.h"
#include "base/StableList.h"
#include "engine/frame/Routine.h"
#include "engine/frame/Time.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Prefs.h"

namespace felt::engine::FrameLoop {
namespace {

// Indexed by phase, so Shutdown has to stay the last enumerator.
std::array<StableList<Listener>, static_cast<size_t>(Phase::Shutdown) + 1> sListeners;
std::mutex sPostedMutex;
std::vector<std::function<void()>> sPosted;
double sFixedTime = 0;

StableList<Listener>& ListenersOf(Phase phase) {
    return sListeners[static_cast<size_t>(phase)];
}

void RunPhase(Phase phase) {
    ListenersOf(phase).ForEach([](const Listener& listener) { Guarded(listener); });
}

// Empties the queue under the lock but leaves running the actions to the caller. An action may
// therefore call Post without a deadlock, and what it posts waits for the next frame.
std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(sPostedMutex);
    return std::exchange(sPosted, {});
}

void RunFixedSteps() {
    // Game time does not move in this loop. From 0 to 0.05 it makes two steps, to 0.02 and 0.04,
    // and the remainder counts towards the next frame.
    while (sFixedTime + Time::kFixedDelta <= Time::Now()) {
        sFixedTime += Time::kFixedDelta;
        Scene::CallStarted(&Component::OnFixedStep);
        RunningRoutine::ResumeAll(RoutinePass::FixedStep);
    }
}

}  // namespace

void Subscribe(Phase phase, Listener listener) {
    ListenersOf(phase).Add(std::move(listener));
}

void Unsubscribe(Phase phase, const Listener& listener) {
    ListenersOf(phase).Remove(listener);
}

void Post(std::function<void()> action) {
    const std::lock_guard lock(sPostedMutex);
    sPosted.push_back(std::move(action));
}

void Step(double elapsed) {
    Time::BeginFrame(elapsed);
    RunPhase(Phase::Input);
    if (Application::IsSuspended()) {
        // Keeps the fixed clock level with game time, so that no backlog of steps runs on return.
        sFixedTime = Time::Now();
        return;
    }

    for (const auto& action : TakePosted()) Guarded(action);
    Scene::StartNewComponents();
    RunFixedSteps();
    Scene::CallStarted(&Component::OnFrame);
    RunningRoutine::ResumeAll(RoutinePass::Frame);
    RunPhase(Phase::Animate);
    Scene::CallStarted(&Component::OnLateFrame);
    RunPhase(Phase::Draw);
    RunningRoutine::ResumeAll(RoutinePass::EndOfFrame);
    Scene::ReleaseDestroyed();
}

void Run() {
    double last = Time::Realtime();
    double due = last;
    while (!Application::IsQuitting()) {
        const double now = Time::Realtime();
        Step(now - last);
        last = now;

        // A late frame moves the schedule; the frames that it missed are not made up for.
        due = std::max(due + 1.0 / Application::TargetFrameRate(), Time::Realtime());
        // At 50 frames a second with `due` at 1.00, work that ends at 1.005 sets it to 1.02 and
        // sleeps 15 ms.
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Time::Realtime()));
    }
}

void Shutdown() {
    Application::Quit();
    Scene::Notify([](Component& component) { component.OnApplicationQuit(); });
    Scene::DestroyAll();
    RunPhase(Phase::Shutdown);
    // Drops what is still queued without running it.
    TakePosted();
    for (auto& listeners : sListeners) listeners.Clear();
    Prefs::Save();
}

}  // namespace felt::engine::FrameLoop
