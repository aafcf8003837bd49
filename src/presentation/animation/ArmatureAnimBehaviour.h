#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/Armature.h"

namespace felt {

// Plays the animations of the armature on its object, and calls back whenever one completes.
class ArmatureAnimBehaviour final : public engine::Component {
public:
    // Throws when the object has no armature.
    const std::shared_ptr<engine::Armature>& Anim();

    // The first callback given for an animation stays for good.
    void PlayAnim(const std::string& animName, int playTimes, std::function<void()> action);

    void HandleCompleteEvent(const std::string& type,
                             const std::shared_ptr<engine::ArmatureEvent>& eventObject);

    void OnDestroy() override;

private:
    engine::Armature::Listener Listener() { return Bind(this, &ArmatureAnimBehaviour::HandleCompleteEvent); }

    std::shared_ptr<engine::Armature> anim;
    std::map<std::string, std::function<void()>> completeEvents;
};

}  // namespace felt
