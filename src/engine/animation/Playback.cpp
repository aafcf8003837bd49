/*
 * Moves a playback's clock on and counts its rounds.
 */
#include "engine/animation/Playback.h"

#include <cmath>

namespace felt::engine {

bool Playback::Advance(float seconds) {
    if (mCompleted || !(seconds > 0)) return false;
    mTime += seconds;
    const double duration = mClip->duration;
    if (mTime < duration) return false;

    mRounds += duration > 0 ? std::floor(mTime / duration) : 1;
    mCompleted = mPlayTimes != kForever && mRounds >= mPlayTimes;
    // A looping clip keeps what ran over: at 2.5 s, a 1 s clip has gained two rounds and goes on
    // from 0.5.
    mTime = mCompleted || duration == 0 ? duration : std::fmod(mTime, duration);
    return true;
}

}  // namespace felt::engine
