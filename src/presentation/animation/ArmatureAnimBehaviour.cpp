/*
 * Looks up the armature on first use, plays its animations and runs the callback stored for the
 * one that completes. Callbacks are stored under the name of the started state and found again by
 * the name in the event.
 */
#include "presentation/animation/ArmatureAnimBehaviour.h"

#include "engine/scene/SceneObject.h"

namespace felt {

using engine::Armature;

const std::shared_ptr<Armature>& ArmatureAnimBehaviour::Anim() {
    if (Exists(anim)) return anim;
    anim = Owner().GetComponent<Armature>();
    if (!anim) throw Error("{} has no armature", Owner().name);
    // Reached only when an armature has just been looked up, so repeated plays don't add the
    // listener again.
    anim->AddEventListener(Armature::kComplete, Listener());
    return anim;
}

void ArmatureAnimBehaviour::PlayAnim(const std::string& animName, int playTimes,
                                     std::function<void()> action) {
    const auto state = Anim()->Play(animName, playTimes);
    if (state && action) completeEvents.try_emplace(state->Name(), std::move(action));
}

void ArmatureAnimBehaviour::HandleCompleteEvent(const std::string&,
                                                const std::shared_ptr<engine::ArmatureEvent>& eventObject) {
    const std::string name = eventObject ? eventObject->animationState->Name() : "";
    if (name.empty() || !completeEvents.contains(name)) return;
    const auto action = completeEvents.at(name);  // a copy, because it may destroy this component
    action();
}

void ArmatureAnimBehaviour::OnDestroy() {
    // Uses the field and not Anim(), which could search for an armature again and throw during
    // teardown.
    if (anim) anim->RemoveEventListener(Armature::kComplete, Listener());
    completeEvents.clear();
}

}  // namespace felt
