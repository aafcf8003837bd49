#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// What holds for the whole toolkit. Main thread only.
namespace felt::ui::Stage {

// The scene has an object for the stage, scaled from pixels to world units, and under it one for the
// root, scaled from design units to pixels. Both exist from the root's first use.
constexpr const char* kObjectName = "Stage";
constexpr const char* kRootObjectName = "Root";
constexpr float kWorldHeight = 10;

// The volume of every sound that the toolkit plays, and a further factor for the buttons' sounds.
inline float soundVolume = 1;
inline float buttonSoundVolumeScale = 1;

// The url of the component that the root shows as its modal wait; none when empty.
inline std::string modalWaiting;

// Nothing for no clip.
void PlaySound(std::shared_ptr<engine::AudioClip> clip, float volumeScale = 1);

}  // namespace felt::ui::Stage
