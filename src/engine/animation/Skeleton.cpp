/*
 * Moves the playback on each track once a frame, shows the resulting pose and then reports the
 * rounds that ended.
 */
#include "engine/animation/Skeleton.h"

#include "base/LogStream.h"
#include "engine/frame/Time.h"

namespace felt::engine {

std::shared_ptr<Playback> Skeleton::SetAnimation(int track, const std::string& animation, bool loop) {
    auto entry = NewPlayback(animation, loop ? Playback::kForever : 1);
    if (entry) SetTrack(track, entry);
    return entry;
}

void Skeleton::ClearTrack(int track) {
    SetTrack(track, nullptr);
}

void Skeleton::RaiseComplete(std::shared_ptr<Playback> entry) {
    // Holds the skeleton during the calls, as a listener may drop the last other hold on it.
    const auto self = Shared(this);
    mListeners.ForEach([&entry](const Listener& listener) { Guarded([&] { listener(entry); }); });
}

void Skeleton::OnFrame() {
    // Ended entries are kept apart and reported after the pose is shown, so a listener can replace
    // a track without disturbing the loop over them.
    Tracks ended;
    for (int track = 0; track < kTracks; ++track) {
        if (mTracks[track] && mTracks[track]->Advance(Time::Delta() * timeScale)) {
            ended[track] = mTracks[track];
        }
    }
    ShowPose(mTracks);
    for (const auto& entry : ended) {
        if (entry) RaiseComplete(entry);
    }
}

void Skeleton::SetTrack(int track, std::shared_ptr<Playback> entry) {
    if (track < 0 || track >= kTracks) throw Error("a skeleton has no track {}", track);
    mTracks[track] = std::move(entry);
    // Shows the change at once instead of at the next frame.
    ShowPose(mTracks);
}

}  // namespace felt::engine
