#pragma once

#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

// Value tweens for the scripts. A tween lets go of its functions when it ends. Main thread only.
namespace felt::TweenUtils {

using TweenPtr = std::shared_ptr<engine::Tween>;

// Linear. A step that fails is logged, and the tween goes on.
TweenPtr TweenFloat(float start, float end, float duration, std::function<void(float)> step);
// With the default ease, and failures as above.
TweenPtr TweenVector2(Vec2 start, Vec2 end, float duration, std::function<void(Vec2)> step);
// With the default ease. A step that fails is logged and kills the tween.
TweenPtr TweenVector3(Vec3 start, Vec3 end, float duration, std::function<void(Vec3)> step);

// These throw for no tween.
void SetEase(const TweenPtr& tween, engine::Ease ease);
void OnComplete(const TweenPtr& tween, std::function<void()> func);
void OnComplete(const TweenPtr& tween, std::function<void(Value)> func, Value self);
void SetDelay(const TweenPtr& tween, float delay);
void SetLoops(const TweenPtr& tween, int loops, bool yoyo = false);
void SetTarget(const TweenPtr& tween, Value target);

// These take no tween for one that has ended.
void Kill(const TweenPtr& tween);
void Pause(const TweenPtr& tween);
void Complete(const TweenPtr& tween);
bool IsPlaying(const TweenPtr& tween);

}  // namespace felt::TweenUtils
