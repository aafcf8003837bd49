/*
 * Holds the settings of a sound component and leaves the playing to a Voice, a new one for each
 * Play. Volume and loop are kept here as well as passed on, so they also count for the next Play,
 * while a pause is lost with its voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voice.h"

namespace felt::engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != mClip) Stop();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    mVolume = Voice::LimitVolume(volume);
    if (mVoice) mVoice->SetVolume(mVolume);
}

void AudioSource::SetLoop(bool loop) {
    mLoop = loop;
    if (mVoice) mVoice->SetLoop(loop);
}

void AudioSource::Play() {
    Stop();
    // This stays null without a clip, which is why the other methods test mVoice first.
    if (IsActiveAndEnabled()) mVoice = Voice::Play(mClip, mVolume, mLoop);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(mVoice, nullptr)) voice->Stop();
}

void AudioSource::Pause() {
    if (mVoice) mVoice->SetPaused(true);
}

void AudioSource::UnPause() {
    if (mVoice) mVoice->SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return mVoice && !mVoice->HasEnded() && !mVoice->IsPaused();
}

double AudioSource::Position() const {
    return mVoice ? mVoice->Position() : 0;
}

void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
    Voice::Play(std::move(clip), volume);
}

}  // namespace felt::engine
