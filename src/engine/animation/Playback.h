#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "engine/animation/Rig.h"

namespace felt::engine {

// One run of an animation: an armature's animation state, or the entry on a skeleton's track.
class Playback final : public Object {
public:
    static constexpr int kForever = 0;

    Playback(std::shared_ptr<const Clip> clip, int playTimes)
        : mClip(std::move(clip)), mPlayTimes(playTimes) {}

    const std::string& Name() const { return mClip->name; }
    float Duration() const { return mClip->duration; }
    bool IsCompleted() const { return mCompleted; }

    // True when a round has ended on the way. After the last, the animation stays on its last frame.
    bool Advance(float seconds);

    void Apply(Pose& pose) const { mClip->Apply(static_cast<float>(mTime), pose); }

private:
    std::shared_ptr<const Clip> mClip;
    int mPlayTimes;
    double mRounds = 0;
    double mTime = 0;
    bool mCompleted = false;
};

}  // namespace felt::engine
