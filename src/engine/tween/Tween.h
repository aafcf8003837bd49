#pragma once

#include <functional>
#include <memory>

#include "base/Delegate.h"
#include "base/Object.h"
#include "base/Value.h"
#include "engine/tween/Ease.h"

namespace felt::engine {

enum class LoopType { Restart, Yoyo };

// A value that runs from a start to an end, a step each frame:
//
//     Tween::To(Vec2(0), Vec2(1), 0.3f, setScale)->SetEase(Ease::OutBounce).SetTarget(Shared(this));
//
// The engine holds a tween until it completes or is killed. It then lets go of its callbacks and its
// target, and every operation on it does nothing. A step that fails is logged and kills the tween.
// Main thread only.
class Tween : public Object {
public:
    static constexpr int kForever = -1;

    // `step` gets the eased progress, first in the next Animate phase. Throws for a duration that is NaN.
    static std::shared_ptr<Tween> Start(float duration, std::function<void(float)> step);

    // For floats, vectors and colours.
    template <class T, class Setter>
    static std::shared_ptr<Tween> To(T from, T to, float duration, Setter set) {
        return Start(duration, [from, to, set = std::move(set)](float progress) {
            set(from * (1 - progress) + to * progress);
        });
    }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // A negative count is kForever, and 0 is 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Whether it ignores the time scale.
    Tween& SetUnscaled(bool unscaled);
    // Names the tween for the operations by target. When the target is an object, its death kills the tween.
    Tween& SetTarget(Value target);
    // Replaces the action that follows the last step.
    Tween& OnComplete(std::function<void()> action);

    bool IsActive() const { return mActive; }
    bool IsPlaying() const { return mActive && !mPaused; }

    void Play() { mPaused = false; }
    void Pause() { mPaused = true; }
    // Ends it where it is, without completing it.
    void Kill();
    // Takes the last step now and completes it. An endless tween ends at its end value.
    void Complete();

    // The operations by target.
    static void PlayAllOf(const Value& target);
    static void PauseAllOf(const Value& target);
    static void KillAllOf(const Value& target);
    static void CompleteAllOf(const Value& target);
    static bool IsTweening(const Value& target);

private:
    void Advance();
    void KillIfTargetDied();
    float ProgressAt(double loop, double share) const;
    static void ForEachOf(const Value& target, void (Tween::*operation)());

    Delegate<void(float)> mStep;
    std::function<void()> mOnComplete;
    Value mTarget;
    double mElapsed = 0;
    float mDuration = 0;
    float mDelay = 0;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    Ease mEase = Ease::Unset;
    bool mUnscaled = false;
    bool mPaused = false;
    bool mActive = true;
};

}  // namespace felt::engine
