/*
 * Gives scripts the tween system: the ease and loop enums, the Tween class, and a TweenUtils table
 * of free functions that work on a TweenPtr. BindTween is the one entry point; it binds the enums
 * first and then the class and table whose calls take them. Nothing is kept in C++ between calls,
 * as every result goes into the script state passed in.
 */
#include "presentation/animation/TweenUtils.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using TweenUtils::TweenPtr;

void BindEases(ScriptState& vm) {
    // Each name is paired with its enumerator by hand, so a new Ease value stays nameless to
    // scripts until it gets an entry here. Unset, Linear and Flash stand alone; the other entries
    // come in threes, such as InSine, OutSine and InOutSine.
    Enum<Ease>(vm, "Ease", {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                            {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                            {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                            {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                            {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                            {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                            {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                            {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                            {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                            {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                            {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                            {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                            {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                            {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                            {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                            {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
                            {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
                            {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash}});
}

}  // namespace

void BindTween(ScriptState& vm) {
    BindEases(vm);
    Enum<LoopType>(vm, "LoopType", {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});

    // No constructor is bound, so a script cannot make a Tween by calling the class. Method
    // entries act on one tween; Function entries such as KillAllOf are called on the class without
    // one. SetLoops may be called without its last argument, which then is LoopType::Restart.
    Class<Tween>(vm, "Tween")
        .Method("SetEase", &Tween::SetEase)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetLoops", &Tween::SetLoops, Defaults(LoopType::Restart))
        .Method("SetUnscaled", &Tween::SetUnscaled)
        .Method("SetTarget", &Tween::SetTarget)
        .Method("OnComplete", &Tween::OnComplete)
        .Method("IsActive", &Tween::IsActive)
        .Method("IsPlaying", &Tween::IsPlaying)
        .Method("Play", &Tween::Play)
        .Method("Pause", &Tween::Pause)
        .Method("Kill", &Tween::Kill)
        .Method("Complete", &Tween::Complete)
        .Function("PlayAllOf", &Tween::PlayAllOf)
        .Function("PauseAllOf", &Tween::PauseAllOf)
        .Function("KillAllOf", &Tween::KillAllOf)
        .Function("CompleteAllOf", &Tween::CompleteAllOf)
        .Function("IsTweening", &Tween::IsTweening);

    // OnComplete is overloaded in C++, so Pick names the parameter types of the one meant. A
    // script passing a tween and a function gets the first form; adding a third argument selects
    // the second, whose callback takes a Value. The optional last argument of SetLoops is a bool
    // here, not the LoopType that Tween's method takes.
    Table(vm, "TweenUtils")
        .Function("TweenFloat", &TweenUtils::TweenFloat)
        .Function("TweenVector2", &TweenUtils::TweenVector2)
        .Function("TweenVector3", &TweenUtils::TweenVector3)
        .Function("SetEase", &TweenUtils::SetEase)
        .Function("OnComplete", Pick<const TweenPtr&, std::function<void()>>(&TweenUtils::OnComplete))
        .Function("OnComplete",
                  Pick<const TweenPtr&, std::function<void(Value)>, Value>(&TweenUtils::OnComplete))
        .Function("SetDelay", &TweenUtils::SetDelay)
        .Function("SetLoops", &TweenUtils::SetLoops, Defaults(false))
        .Function("SetTarget", &TweenUtils::SetTarget)
        .Function("Kill", &TweenUtils::Kill)
        .Function("Pause", &TweenUtils::Pause)
        .Function("Complete", &TweenUtils::Complete)
        .Function("IsPlaying", &TweenUtils::IsPlaying);
}

}  // namespace felt::script
