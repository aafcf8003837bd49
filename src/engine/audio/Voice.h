#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace felt::engine {

// One playing of a clip, from the moment that it is loaded. Without a sound card it takes the same time
// on the engine's unscaled clock. It rests while the app is suspended. Main thread only.
class Voice {
public:
    // The sound goes on to its end whether or not the caller keeps the result. Null for no clip.
    static std::shared_ptr<Voice> Play(std::shared_ptr<AudioClip> clip, float volume = 1, bool loop = false);

    // From 0 to 1, whatever it is given.
    static float LimitVolume(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }

    bool HasEnded() const { return !mClip; }
    bool IsPaused() const { return mPaused; }

    // Seconds into the clip.
    double Position() const { return mPosition; }

    void SetPaused(bool paused);
    void SetVolume(float volume);
    void SetLoop(bool loop);
    void Stop();

private:
    static void AdvanceAll();

    void Advance(double seconds);
    void Begin();
    bool IsResting() const;

    std::shared_ptr<AudioClip> mClip;
    std::optional<Mixer::Channel> mChannel;
    double mPosition = 0;
    float mVolume = 1;
    bool mLoop = false;
    bool mPaused = false;
    bool mBegun = false;
};

}  // namespace felt::engine
