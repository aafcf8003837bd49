#pragma once

#include <future>
#include <memory>
#include <string_view>

struct Mix_Chunk;

// The sound card and its channels. It is opened at first use and closed at quit. A headless app opens
// none, unless SDL_AUDIODRIVER names a driver. Main thread only.
namespace felt::engine::Mixer {

// Sound in the card's own format; null when it did not decode.
using Samples = std::shared_ptr<Mix_Chunk>;

// Everything below needs this to be true.
bool IsAvailable();

// A long file is decoded on a worker, so `file` must outlive the result.
std::shared_future<Samples> Decode(std::string_view file);

// One channel of the mix, held from its first sample until this object ends.
class Channel {
public:
    Channel(Samples samples, bool loop, float volume);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    bool HasEnded() const;
    void SetPaused(bool paused);
    void SetVolume(float volume);

    // Cuts the sound off that much later; never, for a negative time.
    void EndAfter(double seconds);

private:
    Samples mSamples;
    int mIndex;
};

}  // namespace felt::engine::Mixer
