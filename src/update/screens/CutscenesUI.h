#pragma once

#include "engine/animation/Armature.h"
#include "update/screens/Screen.h"

namespace felt {

// The app's first screen. It plays the logo once, and then goes to the entrance scene.
class CutscenesUI : public Object {
public:
    // Made at its first use, and anew after Destroy.
    static CutscenesUI* Instance();

    void Show();

    // Loads the group of the update prompts, and then starts the logo.
    void Play();

    // A logo that cannot be played is logged and skipped.
    void StartAnim();

    void OnAnimationEventHandler(const std::string& type,
                                 const std::shared_ptr<engine::ArmatureEvent>& event);
    void Destroy();

private:
    void PlayLogo();

    Screen::Ptr mRoot;
    std::shared_ptr<engine::Armature> _armatureComp;
};

}  // namespace felt
