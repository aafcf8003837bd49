#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace felt {

// Plays sound effects on a growing pool of sources, and keeps the player's sound switch and volume, which
// also govern the toolkit's sounds. Main thread only.
class SoundMgr : public engine::Component, public SingleInstance<SoundMgr> {
public:
    using Source = std::shared_ptr<engine::AudioSource>;
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Listener = std::function<void(const Source&)>;

    static bool IsValid() { return Instance() != nullptr; }

    // Effects that are playing are touched by neither. Setting the volume makes the toolkit audible even
    // while the switch is off; scripts may rely on it.
    float Volume() const;
    void SetVolume(float value);
    bool IsOn() const { return mIsOn; }
    void SetIsOn(bool value);

    // Loads the asset unless a source still has it. `listener` may be null; it gets the source, or null
    // while the switch is off, and is not called when there is no such clip.
    void PlayAudioClipAsync(const std::string& audioClipName, bool isLoop = false,
                            Listener listener = nullptr);

    // Null for no clip and while the switch is off.
    Source PlayAudioClip(const Clip& clip, bool isLoop = false);

    // Only the first source that plays a clip of that name, or else the first that holds one.
    void StopAudioClipImmedia(const std::string& audioClipName);

    // Lets go of the clips of the idle sources.
    void Release();

    Clip TryToFindAudioClip(const std::string& clipName) const;
    Source FindAudioSource(const std::string& clipName) const;
    // Grows the pool when all are busy.
    Source GetNotPlayAudioSource();

    void OnCreate() override;
    void OnDestroy() override;

private:
    Source AddSource();
    void ApplySwitchToStage() const;

    std::vector<Source> mAudioSources;
    bool mIsOn = true;
};

}  // namespace felt
