/*
 * Creates tweens that feed each value to a step function, and forwards settings and controls to
 * them. The creators differ in what a failing step does: the float and Vec2 ones catch it inside
 * the step, while the Vec3 one lets it reach the tween. Settings go through Required and throw on
 * a null tween, whereas the controls accept null and do nothing.
 */
#include "presentation/animation/TweenUtils.h"

#include "base/Error.h"
#include "base/LogStream.h"

namespace felt::TweenUtils {
namespace {

using engine::Tween;

// The guard sits around each single step, so one failure doesn't stop the values that follow. An
// empty step still gives a running tween, which can serve as a timer for OnComplete.
template <class T>
TweenPtr ForgivingTween(T start, T end, float duration, std::function<void(T)> step) {
    return Tween::To(start, end, duration, [step = std::move(step)](T value) {
        if (step) Guarded([&] { step(value); });
    });
}

Tween& Required(const TweenPtr& tween) {
    if (!tween) throw Error("there is no tween");
    return *tween;
}

}  // namespace

TweenPtr TweenFloat(float start, float end, float duration, std::function<void(float)> step) {
    auto tween = ForgivingTween(start, end, duration, std::move(step));
    tween->SetEase(engine::Ease::Linear);
    return tween;
}

TweenPtr TweenVector2(Vec2 start, Vec2 end, float duration, std::function<void(Vec2)> step) {
    return ForgivingTween(start, end, duration, std::move(step));
}

TweenPtr TweenVector3(Vec3 start, Vec3 end, float duration, std::function<void(Vec3)> step) {
    // Not built with ForgivingTween, because here an exception has to get through to the tween to
    // end it.
    return Tween::To(start, end, duration, [step = std::move(step)](Vec3 value) {
        if (step) step(value);
    });
}

void SetEase(const TweenPtr& tween, engine::Ease ease) {
    Required(tween).SetEase(ease);
}

void OnComplete(const TweenPtr& tween, std::function<void()> func) {
    Required(tween).OnComplete(std::move(func));
}

void OnComplete(const TweenPtr& tween, std::function<void(Value)> func, Value self) {
    // The function and `self` are moved into the closure, so both live as long as the tween keeps
    // it.
    Required(tween).OnComplete([func = std::move(func), self = std::move(self)] {
        if (func) func(self);
    });
}

void SetDelay(const TweenPtr& tween, float delay) {
    Required(tween).SetDelay(delay);
}

void SetLoops(const TweenPtr& tween, int loops, bool yoyo) {
    Required(tween).SetLoops(loops, yoyo ? engine::LoopType::Yoyo : engine::LoopType::Restart);
}

void SetTarget(const TweenPtr& tween, Value target) {
    Required(tween).SetTarget(std::move(target));
}

void Kill(const TweenPtr& tween) {
    if (tween) tween->Kill();
}

void Pause(const TweenPtr& tween) {
    if (tween) tween->Pause();
}

void Complete(const TweenPtr& tween) {
    if (tween) tween->Complete();
}

bool IsPlaying(const TweenPtr& tween) {
    // A null tween counts as not playing.
    return tween && tween->IsPlaying();
}

}  // namespace felt::TweenUtils
