#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/audio/Mixer.h"

namespace felt::engine {

// A sound from a WAV or Ogg Vorbis file. Its samples are decoded when they are first needed.
class AudioClip : public Asset {
public:
    enum class State { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

    // Throws unless `file` is one of the two formats and holds some sound.
    explicit AudioClip(std::string file);

    AssetType Type() const override { return AssetType::AudioClip; }

    // In seconds.
    double Length() const { return mLength; }

    // Starts decoding, once; a long clip then stays Loading for some frames. False when it has failed.
    bool LoadAudioData();
    State LoadState() const;

    // Null unless the clip is Loaded and there is a sound card.
    Mixer::Samples Samples() const;

private:
    const std::string mFile;
    const double mLength;
    bool mRequested = false;
    std::shared_future<Mixer::Samples> mSamples;  // ends first, and waits for the worker that reads mFile
};

}  // namespace felt::engine
