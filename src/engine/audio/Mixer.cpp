/*
 * Owns the SDL_mixer device, decodes sound files for it and hands out its channels. The first
 * IsAvailable call settles sState as Open or Absent, and Close later turns Open into Absent; it is
 * never tried again. Channel methods check sState because a Channel may outlive the device.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "base/Error.h"
#include "base/LogStream.h"
#include "engine/frame/FrameLoop.h"
#include "engine/system/Application.h"

namespace felt::engine::Mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;

// A file up to this size decodes in less than a frame.
constexpr size_t kShortFileBytes = 64 * 1024;

enum class State { Untried, Open, Absent };

State sState = State::Untried;
std::vector<bool> sChannelTaken;
std::shared_mutex sDecodingMutex;  // shared by the workers that decode

void Close() {
    // Waits for the workers that are decoding, as they need the device's format. Workers that get
    // the lock afterwards see Absent and return null.
    const std::unique_lock noWorkers(sDecodingMutex);
    sState = State::Absent;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool IsWanted() {
    if (Application::IsQuitting()) return false;
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    return !Application::IsHeadless() || (driver && *driver);
}

bool Open() {
    // Keeps SDL from taking over the interrupt and terminate signals, and must be set before SDL
    // starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames) != 0) {
        LogStream::Warning(fmt::format("playing without sound: {}", SDL_GetError()));
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, Close);
    return true;
}

Samples DecodeNow(std::string_view file) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    Samples samples(chunk, Mix_FreeChunk);
    // The mixer would spin for ever on an empty loop.
    return chunk && chunk->alen > 0 ? samples : nullptr;
}

// Takes the lowest free channel and adds one when none is free: with 0 and 2 taken it gives 1, and
// with 0 to 2 taken it grows the mix to four and gives 3.
int TakeChannel() {
    const auto index = std::ranges::find(sChannelTaken, false) - sChannelTaken.begin();
    if (index == std::ssize(sChannelTaken)) {
        sChannelTaken.push_back(false);
        Mix_AllocateChannels(static_cast<int>(sChannelTaken.size()));
    }
    sChannelTaken[index] = true;
    return static_cast<int>(index);
}

}  // namespace

bool IsAvailable() {
    if (sState == State::Untried) sState = IsWanted() && Open() ? State::Open : State::Absent;
    return sState == State::Open;
}

std::shared_future<Samples> Decode(std::string_view file) {
    if (file.size() <= kShortFileBytes) {
        std::promise<Samples> decoded;
        decoded.set_value(DecodeNow(file));
        return decoded.get_future();
    }
    return std::async(std::launch::async, [file] {
        // The lock is shared, so workers decode side by side and hold up only Close.
        const std::shared_lock stayOpen(sDecodingMutex);
        return sState == State::Open ? DecodeNow(file) : nullptr;
    });
}

Channel::Channel(Samples samples, bool loop, float volume)
    : mSamples(std::move(samples)), mIndex(TakeChannel()) {
    // Set before playing, so that the first sample already has the right volume.
    SetVolume(volume);
    Mix_PlayChannel(mIndex, mSamples.get(), loop ? -1 : 0);
}

Channel::~Channel() {
    // Halting comes first: the mixer must let go of the samples before mSamples is released, and
    // of the channel before another sound takes it.
    if (sState == State::Open) Mix_HaltChannel(mIndex);
    sChannelTaken[mIndex] = false;
}

bool Channel::HasEnded() const {
    return sState != State::Open || Mix_Playing(mIndex) == 0;
}

void Channel::SetPaused(bool paused) {
    // Resuming a channel that is not paused would put off its end.
    if (sState == State::Open && paused != (Mix_Paused(mIndex) != 0)) {
        (paused ? Mix_Pause : Mix_Resume)(mIndex);
    }
}

void Channel::SetVolume(float volume) {
    if (sState == State::Open) Mix_Volume(mIndex, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Channel::EndAfter(double seconds) {
    if (sState != State::Open) return;
    // The extra millisecond makes up for the rounding down, so 1.2345 seconds become 1235. It also
    // keeps 0 seconds from turning into 0, which the mixer takes as no limit.
    Mix_ExpireChannel(mIndex, seconds < 0 ? -1 : 1 + static_cast<int>(seconds * 1000));
}

}  // namespace felt::engine::Mixer
