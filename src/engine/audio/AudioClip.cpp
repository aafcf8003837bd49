/*
 * Measures a sound when the clip is built, from the headers or the plain WAV data, and leaves
 * decoding for playback to the mixer until LoadAudioData asks for it. LoadState keeps no state of
 * its own: it derives the answer from the request flag and the mixer's future.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <limits>

#include "base/Bytes.h"
#include "base/Error.h"

namespace felt::engine {
namespace {

constexpr std::string_view kOggPageMark{"OggS\0", 5};

double WavLength(std::string_view file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!SDL_LoadWAV_RW(stream, 1, &format, &samples, &size)) throw Error(SDL_GetError());
    SDL_FreeWAV(samples);
    // Bytes divided by bytes per second: 16-bit stereo at 44100 Hz takes 2 * 2 * 44100 = 176400
    // bytes for one second.
    return size / (SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq);
}

// The first page names the sample rate, and the last one counts the samples.
double OggLength(std::string_view file) {
    constexpr std::string_view kVorbisMark = "\1vorbis";
    constexpr size_t kFirstPacket = 28;
    constexpr size_t kRateInPacket = 12;
    constexpr size_t kCountInPage = 6;

    const auto rate = Bytes::ReadLittleEndian<uint32_t>(file, kFirstPacket + kRateInPacket);
    if (!file.substr(kFirstPacket).starts_with(kVorbisMark) || rate == 0) {
        throw Error("it is not Vorbis sound");
    }
    // The last page's count covers the whole stream, so 88200 samples at a rate of 44100 make 2
    // seconds.
    const auto count = Bytes::ReadLittleEndian<int64_t>(file, file.rfind(kOggPageMark) + kCountInPage);
    return static_cast<double>(count) / rate;
}

double LengthOf(std::string_view file) {
    if (file.size() > std::numeric_limits<int32_t>::max()) throw Error("the sound is too large");
    const double length = file.starts_with(kOggPageMark) ? OggLength(file) : WavLength(file);
    // Written this way round, the test also turns away NaN, which a plain `length <= 0` would let
    // through.
    if (!(length > 0)) throw Error("it holds no sound");
    return length;
}

}  // namespace

// mFile is declared before mLength, so it is already filled when LengthOf reads it.
AudioClip::AudioClip(std::string file) : mFile(std::move(file)), mLength(LengthOf(mFile)) {}

bool AudioClip::LoadAudioData() {
    // The request is noted even when there is no mixer, which is how LoadState tells a silent
    // Loaded clip from an Unloaded one.
    if (!std::exchange(mRequested, true) && Mixer::IsAvailable()) mSamples = Mixer::Decode(mFile);
    return LoadState() != State::Failed;
}

AudioClip::State AudioClip::LoadState() const {
    if (!mRequested) return State::Unloaded;
    if (!mSamples.valid()) return State::Loaded;  // without a sound card the length is all that is needed
    if (mSamples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return State::Loading;
    return mSamples.get() ? State::Loaded : State::Failed;
}

Mixer::Samples AudioClip::Samples() const {
    return mSamples.valid() && LoadState() == State::Loaded ? mSamples.get() : nullptr;
}

}  // namespace felt::engine
