/*
 * Drives a component's active state, its destruction and its routines. SetEnabled and the destroy
 * path both end in UpdateActive, which reduces all conditions to one flag and calls OnEnable or
 * OnDisable when that flag flips. Destruction has two halves, RunDestroyHooks and Retire, so that
 * an object can run the hooks of all its components before it retires the first.
 */
#include "engine/scene/Component.h"

#include "base/LogStream.h"
#include "engine/scene/Scene.h"

namespace felt::engine {
namespace {

Routine Repeat(std::function<void()> action, float delay, float period) {
    co_await WaitSeconds(delay);
    for (;;) {
        Guarded(action);
        co_await WaitSeconds(period);
    }
}

}  // namespace

Transform& Component::GetTransform() const {
    return mOwner->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    UpdateActive();
}

void Component::Destroy() {
    if (mDestroying) return;
    const auto self = Shared(this);
    RunDestroyHooks();
    Retire();
}

std::shared_ptr<RunningRoutine> Component::StartRoutine(Routine routine) {
    return RunningRoutine::Start(std::move(routine), Shared(this));
}

std::shared_ptr<RunningRoutine> Component::InvokeRepeating(std::function<void()> action, float delay,
                                                           float period) {
    return StartRoutine(Repeat(std::move(action), delay, period));
}

void Component::UpdateActive() {
    const bool active = mEnabled && !mDestroying && mOwner && mOwner->IsActiveInHierarchy();
    if (active == mActive) return;
    mActive = active;
    Guarded([&] { active ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    // A hook that destroys the component again finds the flag set and returns, so OnDestroy runs
    // once. The flag also makes UpdateActive see the component as inactive, so OnDisable comes
    // before OnDestroy.
    if (std::exchange(mDestroying, true)) return;
    UpdateActive();
    Guarded([this] { OnDestroy(); });
}

void Component::Retire() {
    if (!IsAlive()) return;
    const auto self = Shared(this);
    MarkDead();
    RunningRoutine::StopAllOf(this);
    if (mOwner) mOwner->mComponents.Remove(self);
    Scene::Remove(self);
}

}  // namespace felt::engine
