#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/StableList.h"
#include "engine/animation/RigRenderer.h"

namespace felt::engine {

// A rig that plays several animations at once, one a track. Where two move the same property of a bone,
// the higher track wins. A track outside 0 to kTracks - 1 throws.
class Skeleton final : public RigRenderer {
public:
    static constexpr int kTracks = 8;

    using Listener = Delegate<void(const std::shared_ptr<Playback>& entry)>;

    // Replaces the track's entry. An unknown name logs an error, changes nothing and gives null.
    std::shared_ptr<Playback> SetAnimation(int track, const std::string& animation, bool loop);
    void ClearTrack(int track);

    // Called whenever an entry reaches its end, which a looping one does in every round. A failure in
    // one is logged.
    void AddCompleteListener(Listener listener) { mListeners.Add(std::move(listener)); }
    void RemoveCompleteListener(const Listener& listener) { mListeners.Remove(listener); }

    // Calls the listeners now; the entry plays on.
    void RaiseComplete(std::shared_ptr<Playback> entry);

    void OnFrame() override;
    void OnDestroy() override { mListeners.Clear(); }

private:
    using Tracks = std::array<std::shared_ptr<Playback>, kTracks>;

    void ClearAnimations() override { mTracks = {}; }
    void SetTrack(int track, std::shared_ptr<Playback> entry);

    Tracks mTracks;
    StableList<Listener> mListeners;
};

}  // namespace felt::engine
