#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

namespace felt {

// Plays one looping music at a time, cross-fading between two sources on the fixed time step, and keeps
// the player's music switch and volume. Main thread only.
class BGMMgr : public engine::Component, public SingleInstance<BGMMgr> {
public:
    struct SoundSourceCtrl {
        enum class BGMSourceStatus { FadeIn = 0, FadeOut = 1, Slient = 2, Play = 3 };

        // The volume goes on from where it is. Without a clip the fade runs silently.
        void InitFadeIn(std::shared_ptr<engine::AudioClip> clip);
        void InitFadeOut();
        // Lets go of the clip unless it is playing.
        void Release();

        std::shared_ptr<engine::AudioSource> audioSoure;
        BGMSourceStatus status = BGMSourceStatus::Slient;
        std::string curMusicName;
        int index = 0;
    };

    static bool IsValid() { return Instance() != nullptr; }

    float Volume() const { return mVolume; }
    // Limited to 0 to 1.
    void SetVolume(float value);

    bool IsOn() const { return mIsOn; }
    // Off fades the music out, and on starts the one that was last asked for.
    void SetIsOn(bool value);

    // While the switch is off this only remembers the name.
    void PlayBGMAsync(const std::string& strBGMName);
    void Resume() { PlayBGMAsync(currentMusicName); }

    // Both fade out.
    void StopBGM();
    void PauseBGM() { StopBGM(); }

    // Hold the music where it is and let it go on; a fade runs on meanwhile.
    void SuspendBGM();
    void UnPauseBGM();

    // There for the scripts; the music holds nothing that could be given up.
    void Release() {}

    // One tick of the fade clock.
    void FixedUpdate();

    void OnCreate() override;
    void OnFixedStep() override { FixedUpdate(); }
    void OnDestroy() override;

private:
    using Status = SoundSourceCtrl::BGMSourceStatus;

    int FetchASourceIndex() const;
    void UpdateSoundSource(int index);
    void SetVolume();

    bool mIsOn = true;
    float mVolume = 1;
    std::array<SoundSourceCtrl, 2> scourceCtrls;
    std::string currentMusicName;
    float updateGapAccum = 0;
};

}  // namespace felt
