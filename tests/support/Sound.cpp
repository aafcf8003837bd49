/*
 * Makes test tones and measures what the engine mixes. The recorder points SDL's disk audio driver
 * at a file through environment variables, which must be set before SDL opens its audio device.
 * Level and Peak each wait for a fresh window of the mix in that file and measure its left channel
 * against the tone's level.
 */
#include "support/Sound.h"

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <thread>

#include "base/Bytes.h"
#include "base/Files.h"

namespace felt::test {
namespace {

constexpr uint32_t kRate = 44100;
constexpr double kToneLevel = 8192;
constexpr size_t kMixFrameBytes = 4;
// One period of 50 Hz, 882 frames: a multiple of 50 Hz fits a whole number of cycles, so other
// such pitches cancel out in Level.
constexpr size_t kWindowFrames = kRate / 50;
constexpr size_t kBufferedBytes = 16384;  // what may be mixed but not yet in the file

double Phase(double hertz, size_t frame) {
    return 2 * std::numbers::pi * hertz * frame / kRate;
}

double LeftSample(const std::string& mix, size_t frame) {
    return Bytes::ReadLittleEndian<int16_t>(mix, frame * kMixFrameBytes) / kToneLevel;
}

}  // namespace

std::string ToneWav(double hertz, double seconds) {
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::string file = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, so one second gives 36 +
    // 88200 = 88236.
    Bytes::AppendLittleEndian<uint32_t>(file, 36 + 2 * frames);
    file += "WAVEfmt ";
    // The size of the format; PCM, mono; frames and bytes a second; 2 bytes a frame, 16 bits a sample.
    for (const uint32_t word : {16u, 0x1'0001u, kRate, 2 * kRate, 0x10'0002u}) {
        Bytes::AppendLittleEndian(file, word);
    }
    file += "data";
    Bytes::AppendLittleEndian<uint32_t>(file, 2 * frames);
    for (uint32_t i = 0; i < frames; ++i) {
        Bytes::AppendLittleEndian(file, static_cast<int16_t>(kToneLevel * std::sin(Phase(hertz, i))));
    }
    return file;
}

MixRecorder::MixRecorder(std::string path) : mPath(std::move(path)) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mPath.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "4", 1);
}

double MixRecorder::Level(double hertz) const {
    const std::string mix = Listen();
    std::complex<double> sum;
    for (size_t i = 0; i < kWindowFrames; ++i) sum += LeftSample(mix, i) * std::polar(1.0, Phase(hertz, i));
    // The magnitude does not depend on where in its cycle the tone was when the window began. A
    // sine of amplitude 1 sums to half the frame count, hence the 2.
    return 2 * std::abs(sum) / kWindowFrames;
}

double MixRecorder::Peak() const {
    const std::string mix = Listen();
    double peak = 0;
    for (size_t i = 0; i < kWindowFrames; ++i) peak = std::max(peak, std::abs(LeftSample(mix, i)));
    return peak;
}

std::string MixRecorder::Listen() const {
    // Rounds down to a whole frame, then skips what may be buffered: at 10001 bytes the window
    // starts at 26384 and needs 29912 bytes in the file.
    const size_t start = std::filesystem::file_size(mPath) / kMixFrameBytes * kMixFrameBytes + kBufferedBytes;
    const size_t length = kWindowFrames * kMixFrameBytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::filesystem::file_size(mPath) < start + length) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("nothing is being mixed");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Files::Read(mPath).substr(start, length);
}

}  // namespace felt::test
