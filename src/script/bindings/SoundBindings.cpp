/*
 * Registers the engine's audio clips and sources, then the two managers SoundMgr and BGMMgr.
 * Scripts can add an AudioSource to an object, as it is marked Addable; the managers are not, and
 * are reached through their static `Instance`, with `IsValid` beside it. BindSound runs the engine
 * part before it registers the managers.
 */
#include "presentation/sound/BGMMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using namespace engine;

void BindEngineAudio(ScriptState& vm) {
    using State = AudioClip::State;
    // The strings are the names scripts use, so a value added to State needs its own pair here.
    Enum<State>(vm, "AudioClip.State",
                {{"Unloaded", State::Unloaded},
                 {"Loading", State::Loading},
                 {"Loaded", State::Loaded},
                 {"Failed", State::Failed}});

    Class<AudioClip, Asset>(vm, "AudioClip")
        .Property("length", &AudioClip::Length)
        .Property("loadState", &AudioClip::LoadState)
        .Method("LoadAudioData", &AudioClip::LoadAudioData);

    // `time` is bound to Position without a setter: scripts can read how far playback has come but
    // cannot seek by assigning it.
    Class<AudioSource, Component>(vm, "AudioSource")
        .Addable()
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Property("time", &AudioSource::Position)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace

void BindSound(ScriptState& vm) {
    BindEngineAudio(vm);

    // Defaults fill the last arguments a script leaves out: PlayAudioClipAsync gets false and
    // nullptr, PlayAudioClip gets false. They are stated here because a member pointer does not
    // carry C++ default arguments.
    Class<SoundMgr, Component>(vm, "SoundMgr")
        .StaticProperty("Instance", &SoundMgr::Instance)
        .StaticProperty("IsValid", &SoundMgr::IsValid)
        .Property("Volume", &SoundMgr::Volume, &SoundMgr::SetVolume)
        .Property("IsOn", &SoundMgr::IsOn, &SoundMgr::SetIsOn)
        .Method("PlayAudioClipAsync", &SoundMgr::PlayAudioClipAsync, Defaults(false, nullptr))
        .Method("PlayAudioClip", &SoundMgr::PlayAudioClip, Defaults(false))
        .Method("StopAudioClipImmedia", &SoundMgr::StopAudioClipImmedia)
        .Method("Release", &SoundMgr::Release)
        .Method("TryToFindAudioClip", &SoundMgr::TryToFindAudioClip)
        .Method("GetNotPlayAudioSource", &SoundMgr::GetNotPlayAudioSource)
        .Method("FindAudioSource", &SoundMgr::FindAudioSource);

    // `Pick<float>` selects the SetVolume that takes a single float, which is the form a property
    // setter needs.
    Class<BGMMgr, Component>(vm, "BGMMgr")
        .StaticProperty("Instance", &BGMMgr::Instance)
        .StaticProperty("IsValid", &BGMMgr::IsValid)
        .Property("Volume", &BGMMgr::Volume, Pick<float>(&BGMMgr::SetVolume))
        .Property("IsOn", &BGMMgr::IsOn, &BGMMgr::SetIsOn)
        .Method("PlayBGMAsync", &BGMMgr::PlayBGMAsync)
        .Method("StopBGM", &BGMMgr::StopBGM)
        .Method("PauseBGM", &BGMMgr::PauseBGM)
        .Method("Resume", &BGMMgr::Resume)
        .Method("SuspendBGM", &BGMMgr::SuspendBGM)
        .Method("UnPauseBGM", &BGMMgr::UnPauseBGM)
        .Method("Release", &BGMMgr::Release)
        .Method("FixedUpdate", &BGMMgr::FixedUpdate);
}

}  // namespace felt::script
