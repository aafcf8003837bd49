#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/Skeleton.h"

namespace felt {

// Plays the animations of the skeleton on its object, and calls back whenever one completes.
class SkeletonAnimBehaviour final : public engine::Component {
public:
    // Throws when the object has no skeleton.
    const std::shared_ptr<engine::Skeleton>& Anim();

    // On track 0. The first call for an animation decides its callback for good, even when it gives none.
    // Null for an unknown animation. `objs` is not used.
    std::shared_ptr<engine::Playback> PlayAnim(const std::shared_ptr<engine::SceneObject>& objs,
                                               const std::string& animName, bool loop,
                                               std::function<void()> action);

    // Raises the entry's completion now.
    void CompleteAnim(const std::shared_ptr<engine::Playback>& trackEntry);

    void HandleCompleteEvent(const std::shared_ptr<engine::Playback>& trackEntry);

    void OnDestroy() override;

private:
    std::shared_ptr<engine::Skeleton> anim;
    std::map<std::string, std::function<void()>> completeEvents;
};

}  // namespace felt
