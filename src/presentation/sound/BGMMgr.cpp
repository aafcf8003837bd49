/*
 * Cross-fades music between two looping sources. PlayBGMAsync picks a source and loads the clip,
 * then the chosen source starts to fade in and the other to fade out. FixedUpdate moves the
 * volumes step by step, and a source goes from FadeIn to Play and from FadeOut to Slient. OnCreate
 * has to run first, because it makes the sources.
 */
#include "presentation/sound/BGMMgr.h"

#include <algorithm>

#include "engine/frame/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/StoredSwitch.h"
#include "resources/ResMgr.h"

namespace felt {
namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

constexpr const char* kVolumeKey = "BGMVolume";
constexpr const char* kSwitchKey = "BGMMgrIsON";
constexpr float kFadeInterval = 0.1f;
constexpr float kFadeStep = 0.1f;

}  // namespace

void BGMMgr::SoundSourceCtrl::InitFadeIn(Clip clip) {
    audioSoure->SetClip(std::move(clip));
    status = Status::FadeIn;
    audioSoure->Play();
}

// A source without a clip has nothing to fade and keeps its status.
void BGMMgr::SoundSourceCtrl::InitFadeOut() {
    if (audioSoure->Clip()) status = Status::FadeOut;
}

void BGMMgr::SoundSourceCtrl::Release() {
    if (!Exists(audioSoure) || audioSoure->IsPlaying()) return;
    audioSoure->SetClip(nullptr);
    status = Status::Slient;
}

void BGMMgr::OnCreate() {
    SetInstance();
    mIsOn = StoredSwitch::Read(kSwitchKey);
    // May run before the sources exist: only those in status Play are touched, and all are still
    // Slient here.
    SetVolume(engine::Prefs::GetFloat(kVolumeKey, 1));
    for (int index = 0; SoundSourceCtrl & ctrl : scourceCtrls) {
        ctrl.index = index++;
        ctrl.audioSoure = Owner().AddComponent<engine::AudioSource>();
        ctrl.audioSoure->SetLoop(true);
        // Silent at first, so that the first fade-in starts from zero.
        ctrl.audioSoure->SetVolume(0);
    }
}

void BGMMgr::OnDestroy() {
    ClearInstance();
}

void BGMMgr::SetVolume(float value) {
    mVolume = std::clamp(value, 0.f, 1.f);
    SetVolume();
    engine::Prefs::SetFloat(kVolumeKey, mVolume);
    engine::Prefs::Save();
}

void BGMMgr::SetIsOn(bool value) {
    // The exchange yields the old value, so setting the same value again neither restarts nor
    // stops the music.
    if (std::exchange(mIsOn, value) != value) value ? Resume() : StopBGM();
    StoredSwitch::Save(kSwitchKey, mIsOn);
}

void BGMMgr::PlayBGMAsync(const std::string& strBGMName) {
    // Remembered before the checks, so that Resume can start it once the switch is on.
    currentMusicName = strBGMName;
    ResMgr* assets = ResMgr::Instance();
    if (!mIsOn || strBGMName.empty() || !assets) return;

    const int index = FetchASourceIndex();
    scourceCtrls[index].curMusicName = strBGMName;
    const auto crossFade = [this, index, name = strBGMName](const Clip& clip) {
        // Meanwhile the music may have been switched off, or a later request may have taken the source.
        if (!mIsOn || scourceCtrls[index].curMusicName != name) return;
        scourceCtrls[index].InitFadeIn(clip);
        scourceCtrls[1 - index].InitFadeOut();
    };
    assets->LoadAsset<engine::AudioClip>(strBGMName, WhileAlive(this, crossFade));
}

void BGMMgr::StopBGM() {
    for (SoundSourceCtrl& ctrl : scourceCtrls) ctrl.InitFadeOut();
}

void BGMMgr::SuspendBGM() {
    for (SoundSourceCtrl& ctrl : scourceCtrls) ctrl.audioSoure->Pause();
}

void BGMMgr::UnPauseBGM() {
    for (SoundSourceCtrl& ctrl : scourceCtrls) ctrl.audioSoure->UnPause();
}

void BGMMgr::FixedUpdate() {
    updateGapAccum += engine::Time::kFixedDelta;
    // With ticks of 0.03 seconds, the fourth brings the sum to 0.12 and triggers a step.
    if (updateGapAccum <= kFadeInterval) return;
    updateGapAccum = 0;
    for (const SoundSourceCtrl& ctrl : scourceCtrls) UpdateSoundSource(ctrl.index);
}

int BGMMgr::FetchASourceIndex() const {
    // Prefers a source that is fading in or silent, so with 0 in Play and 1 Slient the answer is
    // 1. If one plays while the other fades out, or both fade out, source 0 is taken over.
    for (const SoundSourceCtrl& ctrl : scourceCtrls) {
        if (ctrl.status == Status::FadeIn || ctrl.status == Status::Slient) return ctrl.index;
    }
    return 0;
}

void BGMMgr::UpdateSoundSource(int index) {
    SoundSourceCtrl& ctrl = scourceCtrls[index];
    engine::AudioSource& source = *ctrl.audioSoure;
    if (ctrl.status == Status::FadeIn) {
        // The cap keeps the last step exact: at a volume of 0.75, 0.7 goes to 0.75 and not 0.8. It
        // also applies a volume that was changed during the fade.
        source.SetVolume(std::min(source.Volume() + kFadeStep, mVolume));
        if (source.Volume() >= mVolume) ctrl.status = Status::Play;
    } else if (ctrl.status == Status::FadeOut) {
        source.SetVolume(source.Volume() - kFadeStep);
        if (source.Volume() > 0) return;
        ctrl.status = Status::Slient;
        source.Stop();
    }
}

void BGMMgr::SetVolume() {
    for (SoundSourceCtrl& ctrl : scourceCtrls) {
        // A fade-in picks up the new volume at its next step, and a fade-out is on its way to zero
        // anyway.
        if (ctrl.status == Status::Play) ctrl.audioSoure->SetVolume(mVolume);
    }
}

}  // namespace felt
