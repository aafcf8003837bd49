/*
 * Looks up the skeleton on first use, plays its animations and runs the callback stored under the
 * name of the one that completes. Completions raised through CompleteAnim reach the same handler
 * as those of the skeleton itself.
 */
#include "presentation/animation/SkeletonAnimBehaviour.h"

#include "engine/scene/SceneObject.h"

namespace felt {

using engine::Playback;

const std::shared_ptr<engine::Skeleton>& SkeletonAnimBehaviour::Anim() {
    if (Exists(anim)) return anim;
    anim = Owner().GetComponent<engine::Skeleton>();
    if (!anim) throw Error("{} has no skeleton", Owner().name);
    anim->AddCompleteListener(Bind(this, &SkeletonAnimBehaviour::HandleCompleteEvent));
    return anim;
}

std::shared_ptr<Playback> SkeletonAnimBehaviour::PlayAnim(const std::shared_ptr<engine::SceneObject>&,
                                                          const std::string& animName, bool loop,
                                                          std::function<void()> action) {
    auto entry = Anim()->SetAnimation(0, animName, loop);
    // An empty action is stored too and takes the name, so a later action for the same animation
    // is not kept. HandleCompleteEvent therefore tests the action before calling it.
    if (entry) completeEvents.try_emplace(animName, std::move(action));
    return entry;
}

void SkeletonAnimBehaviour::CompleteAnim(const std::shared_ptr<Playback>& trackEntry) {
    // The entry is tested first, so a null one doesn't trigger the lookup in Anim(), which may
    // throw.
    if (trackEntry) Anim()->RaiseComplete(trackEntry);
}

void SkeletonAnimBehaviour::HandleCompleteEvent(const std::shared_ptr<Playback>& trackEntry) {
    const auto found = trackEntry ? completeEvents.find(trackEntry->Name()) : completeEvents.end();
    if (found == completeEvents.end()) return;
    // A copy, because the callback may destroy this component.
    if (const auto action = found->second) action();
}

void SkeletonAnimBehaviour::OnDestroy() {
    // Binds the same object and method as Anim() did, to name the listener that has to go.
    if (anim) anim->RemoveCompleteListener(Bind(this, &SkeletonAnimBehaviour::HandleCompleteEvent));
    completeEvents.clear();
}

}  // namespace felt
