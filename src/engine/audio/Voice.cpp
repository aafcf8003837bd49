/*
 * Keeps a list of the voices that are playing and moves them on once a frame. Play lists a voice
 * and tries to begin it; while the clip is loading, AdvanceAll tries again each frame. Stop drops
 * the clip, which is what marks a voice as ended, and the next AdvanceAll takes it off the list. A
 * channel decides when its sound is over; without one, the position does.
 */
#include "engine/audio/Voice.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"

namespace felt::engine {
namespace {

std::vector<std::shared_ptr<Voice>> sVoices;
bool sSubscribed = false;

void StopAll() {
    for (const auto& voice : std::exchange(sVoices, {})) voice->Stop();
}

}  // namespace

std::shared_ptr<Voice> Voice::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    if (!Exists(clip) || Application::IsQuitting()) return nullptr;
    if (!std::exchange(sSubscribed, true)) {
        FrameLoop::Subscribe(FrameLoop::Phase::Input, AdvanceAll);
        FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, StopAll);
    }
    clip->LoadAudioData();
    const auto voice = sVoices.emplace_back(std::make_shared<Voice>());
    voice->mClip = std::move(clip);
    voice->mVolume = LimitVolume(volume);
    voice->mLoop = loop;
    voice->Begin();
    return voice;
}

void Voice::SetPaused(bool paused) {
    mPaused = paused;
    if (mChannel) mChannel->SetPaused(IsResting());
}

void Voice::SetVolume(float volume) {
    mVolume = LimitVolume(volume);
    if (mChannel) mChannel->SetVolume(mVolume);
}

void Voice::SetLoop(bool loop) {
    if (std::exchange(mLoop, loop) != loop && mChannel) {
        // A channel's loop count is fixed when it starts, so a running loop is ended by a time
        // limit: at second 4 of 10 it gets 6 more.
        mChannel->EndAfter(loop ? -1 : mClip->Length() - mPosition);
    }
}

void Voice::Stop() {
    mChannel.reset();
    mClip = nullptr;
    mPosition = 0;
}

void Voice::AdvanceAll() {
    for (const auto& voice : sVoices) voice->Advance(Time::UnscaledDelta());
    std::erase_if(sVoices, [](const auto& voice) { return voice->HasEnded(); });
}

void Voice::Advance(double seconds) {
    // Suspending the app does not go through SetPaused, so the channel is brought into line here
    // every frame.
    if (mChannel) mChannel->SetPaused(IsResting());
    if (HasEnded() || IsResting()) return;
    if (!mBegun) return Begin();

    mPosition += seconds;
    const bool reachedEnd = mChannel ? mChannel->HasEnded() : mPosition >= mClip->Length();
    if (reachedEnd && !mLoop) return Stop();
    // A loop of 2 seconds at 2.5 wraps to 0.5. A single playing waits at the clip's length until
    // its channel has ended.
    mPosition = mLoop ? std::fmod(mPosition, mClip->Length()) : std::min(mPosition, mClip->Length());
    // The loop was switched on after the channel had started.
    if (reachedEnd && mChannel) Begin();
}

void Voice::Begin() {
    const AudioClip::State state = mClip->LoadState();
    if (state == AudioClip::State::Failed) return Stop();
    // Set even when there are no samples, so that a voice without a sound card is timed by the
    // clock.
    mBegun = state == AudioClip::State::Loaded;
    if (auto samples = mBegun ? mClip->Samples() : nullptr) {
        mChannel.emplace(std::move(samples), mLoop, mVolume);
    }
}

bool Voice::IsResting() const {
    return mPaused || Application::IsSuspended();
}

}  // namespace felt::engine
