/*
 * Plays effects on a pool of sources that doubles as a cache of clips. PlayAudioClipAsync first
 * looks for the clip on a source, otherwise loads it, and PlayAudioClip then starts it on an idle
 * source. The volume lives in the preferences alone, while the switch is also held in mIsOn.
 */
#include "presentation/sound/SoundMgr.h"

#include "core/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/StoredSwitch.h"
#include "resources/ResMgr.h"
#include "ui/Stage.h"

namespace felt {
namespace {

constexpr const char* kVolumeKey = "SoundVolume";
constexpr const char* kSwitchKey = "SoundMgrIsON";
constexpr int kFirstSources = 10;

}  // namespace

void SoundMgr::OnCreate() {
    SetInstance();
    mIsOn = StoredSwitch::Read(kSwitchKey);
    SetVolume(Volume());
    // Must follow SetVolume, which gives the stage the stored volume even when the switch is off.
    ApplySwitchToStage();
    for (int i = 0; i < kFirstSources; ++i) AddSource();
}

void SoundMgr::OnDestroy() {
    ClearInstance();
}

float SoundMgr::Volume() const {
    return engine::Prefs::GetFloat(kVolumeKey, 1);
}

void SoundMgr::SetVolume(float value) {
    ui::Stage::buttonSoundVolumeScale = value;
    ui::Stage::soundVolume = value;
    engine::Prefs::SetFloat(kVolumeKey, value);
    engine::Prefs::Save();
}

void SoundMgr::SetIsOn(bool value) {
    mIsOn = value;
    ApplySwitchToStage();
    StoredSwitch::Save(kSwitchKey, value);
}

void SoundMgr::PlayAudioClipAsync(const std::string& audioClipName, bool isLoop, Listener listener) {
    if (audioClipName.empty()) return;
    // Serves both ways below. With a clip from the pool it runs at once, so the listener may be
    // called before this method returns.
    const auto play = WhileAlive(this, [this, isLoop, listener = std::move(listener)](const Clip& clip) {
        // A clip whose audio data fails to load is dropped without telling the listener.
        if (!clip || !clip->LoadAudioData()) return;
        const Source source = PlayAudioClip(clip, isLoop);
        if (listener) listener(source);
    });
    if (const Clip clip = TryToFindAudioClip(audioClipName)) {
        play(clip);
    } else if (ResMgr* assets = ResMgr::Instance()) {
        assets->LoadAsset<engine::AudioClip>(audioClipName, play);
    }
}

SoundMgr::Source SoundMgr::PlayAudioClip(const Clip& clip, bool isLoop) {
    // Checked when the clip is ready, not when it was asked for, so switching off during a load
    // keeps the effect silent.
    if (!mIsOn) return nullptr;
    if (!Exists(clip)) {
        Log::Debug("你要播放的音效片段不存在无法播放");
        return nullptr;
    }
    const Source source = GetNotPlayAudioSource();
    source->SetClip(clip);
    source->SetLoop(isLoop);
    source->SetVolume(Volume());
    source->Play();
    return source;
}

void SoundMgr::StopAudioClipImmedia(const std::string& audioClipName) {
    // An idle source that still holds the clip must not shield a loop further on.
    for (const Source& source : mAudioSources) {
        if (source->IsPlaying() && Exists(source->Clip()) && source->Clip()->name == audioClipName) {
            return source->Stop();
        }
    }
    if (const Source source = FindAudioSource(audioClipName)) source->Stop();
}

void SoundMgr::Release() {
    for (const Source& source : mAudioSources) {
        // Once its clip is gone from the pool, an effect has to be loaded through ResMgr again.
        if (!source->IsPlaying()) source->SetClip(nullptr);
    }
}

SoundMgr::Clip SoundMgr::TryToFindAudioClip(const std::string& clipName) const {
    const Source source = FindAudioSource(clipName);
    return source ? source->Clip() : nullptr;
}

SoundMgr::Source SoundMgr::FindAudioSource(const std::string& clipName) const {
    if (clipName.empty()) return nullptr;
    for (const Source& source : mAudioSources) {
        // Idle sources count too, since a finished effect leaves its clip in place. The name
        // compared is the clip's own.
        if (Exists(source->Clip()) && source->Clip()->name == clipName) return source;
    }
    return nullptr;
}

SoundMgr::Source SoundMgr::GetNotPlayAudioSource() {
    for (const Source& source : mAudioSources) {
        // A script may have disabled or destroyed a source that it was given.
        if (Exists(source) && source->IsEnabled() && !source->IsPlaying()) return source;
    }
    // With ten sources all busy, the next effect gets an eleventh, which stays in the pool.
    return AddSource();
}

SoundMgr::Source SoundMgr::AddSource() {
    // Returned by value, so the caller's pointer stays valid when the vector grows and moves its
    // elements.
    return mAudioSources.emplace_back(Owner().AddComponent<engine::AudioSource>());
}

void SoundMgr::ApplySwitchToStage() const {
    // The stored volume is left alone, so a volume of 0.6 comes back when the switch is turned on.
    ui::Stage::soundVolume = mIsOn ? Volume() : 0;
}

}  // namespace felt
