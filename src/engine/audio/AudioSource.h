#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace felt::engine {

class Voice;

// Plays one clip at a time, and only when told to. It falls silent when it is disabled.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return mClip; }
    // A different clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return mVolume; }
    // Limited to 0 to 1.
    void SetVolume(float volume);

    bool Loop() const { return mLoop; }
    void SetLoop(bool loop);

    // From the start of the clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    // False while it is paused; true while it waits for its clip to load.
    bool IsPlaying() const;

    // Seconds into the clip.
    double Position() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { SetClip(nullptr); }

private:
    std::shared_ptr<AudioClip> mClip;
    std::shared_ptr<Voice> mVoice;
    float mVolume = 1;
    bool mLoop = false;
};

// Plays a clip once, over whatever else is playing; nothing for no clip.
void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);

}  // namespace felt::engine
