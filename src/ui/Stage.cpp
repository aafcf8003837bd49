/*
 * Scales each sound by the toolkit's volume and skips the engine call unless the product is
 * positive.
 */
#include "ui/Stage.h"

#include "engine/audio/AudioSource.h"

namespace felt::ui::Stage {

void PlaySound(std::shared_ptr<engine::AudioClip> clip, float volumeScale) {
    if (const float volume = soundVolume * volumeScale; volume > 0) {
        engine::PlayOneShot(std::move(clip), volume);
    }
}

}  // namespace felt::ui::Stage
