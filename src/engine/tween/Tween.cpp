/*
 * Plays tweens from the frame loop. Start puts a tween in the shared list, and each Animate phase
 * adds the frame's time to it, works out its loop and its share of that loop, and passes the eased
 * progress to its step. Every tween leaves the list through Kill, which Complete also calls before
 * it runs the last callbacks.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "base/Error.h"
#include "base/LogStream.h"
#include "base/StableList.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"

namespace felt::engine {
namespace {

StableList<std::shared_ptr<Tween>> sTweens;
bool sInFrameLoop = false;

}  // namespace

std::shared_ptr<Tween> Tween::Start(float duration, std::function<void(float)> step) {
    // NaN fails every comparison in Advance, so such a tween would never end.
    if (std::isnan(duration)) throw Error("a tween's duration is not a number");
    // Subscribes once for all tweens. Shutdown lowers the flag, so a later Start subscribes again.
    if (!std::exchange(sInFrameLoop, true)) {
        FrameLoop::Subscribe(FrameLoop::Phase::Animate,
                             [] { sTweens.ForEach([](const auto& tween) { tween->Advance(); }); });
        FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [] {
            sTweens.ForEach([](const auto& tween) { tween->Kill(); });
            sInFrameLoop = false;
        });
    }
    auto tween = std::make_shared<Tween>();
    tween->mDuration = duration;
    tween->mStep = {std::move(step), {}};
    sTweens.Add(tween);
    return tween;
}

Tween& Tween::SetEase(Ease ease) {
    mEase = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    mDelay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative number means without end, and 0 counts as one loop.
    mLoops = loops < 0 ? kForever : std::max(loops, 1);
    mLoopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    mUnscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(Value target) {
    // Once the tween has ended, Kill has let go of the target and would not do so again.
    if (mActive) mTarget = std::move(target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (mActive) mOnComplete = std::move(action);
    return *this;
}

void Tween::Kill() {
    if (!std::exchange(mActive, false)) return;
    // The list may hold the last reference, so this one keeps the tween alive while its members
    // are cleared.
    const auto self = Shared(this);
    sTweens.Remove(self);
    mStep = nullptr;
    mOnComplete = nullptr;
    mTarget = {};
}

void Tween::Complete() {
    const auto self = Shared(this);
    KillIfTargetDied();
    if (!mActive) return;
    // It ends first, so that neither callback can complete it a second time.
    const auto step = mStep;
    const auto onComplete = mOnComplete;
    // Copied like the callbacks, because Kill clears the members.
    const auto target = mTarget.AsObject();
    Kill();
    Guarded([&] {
        // Loops count from 0, so four end with loop 3, which under Yoyo runs backwards and
        // finishes at 0. An endless tween finishes as its first loop would.
        if (step) step(ProgressAt(mLoops == kForever ? 0 : mLoops - 1, 1));
        // Checked again, as the step may have ended the target's life. A step that throws skips
        // this call.
        if (onComplete && (!target || target->IsAlive())) onComplete();
    });
}

void Tween::Advance() {
    KillIfTargetDied();
    if (!IsPlaying()) return;
    mElapsed += mUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (mElapsed < mDelay) return;
    if (mDuration <= 0) return Complete();

    // With a delay of 1 and a duration of 2, 6 seconds give 2.5: half way through loop 2, the
    // third.
    const double loops = (mElapsed - mDelay) / mDuration;
    if (mLoops != kForever && loops >= mLoops) return Complete();
    const double loop = std::floor(loops);
    // A step that throws ends its tween, or it could fail again in every frame.
    if (mStep && !Guarded([&] { mStep(ProgressAt(loop, loops - loop)); })) Kill();
}

void Tween::KillIfTargetDied() {
    if (const auto target = mTarget.AsObject(); target && !target->IsAlive()) Kill();
}

float Tween::ProgressAt(double loop, double share) const {
    const bool backwards = mLoopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    return Eased(mEase, static_cast<float>(backwards ? 1 - share : share));
}

void Tween::ForEachOf(const Value& target, void (Tween::*operation)()) {
    // None would match the tweens that have no target, so it selects nothing.
    if (target.IsNone()) return;
    sTweens.ForEach([&](const auto& tween) {
        if (tween->mTarget == target) (tween.get()->*operation)();
    });
}

void Tween::PlayAllOf(const Value& target) {
    ForEachOf(target, &Tween::Play);
}

void Tween::PauseAllOf(const Value& target) {
    ForEachOf(target, &Tween::Pause);
}

void Tween::KillAllOf(const Value& target) {
    ForEachOf(target, &Tween::Kill);
}

void Tween::CompleteAllOf(const Value& target) {
    ForEachOf(target, &Tween::Complete);
}

bool Tween::IsTweening(const Value& target) {
    return !target.IsNone() && sTweens.Find([&](const auto& tween) { return tween->mTarget == target; });
}

}  // namespace felt::engine
