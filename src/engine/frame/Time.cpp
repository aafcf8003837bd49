/*
 * Holds two clocks that move only in BeginFrame, one scaled and one not, and a third that is read
 * from the system at each call.
 */
#include "engine/frame/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "base/Error.h"

namespace felt::engine::Time {
namespace {

// After a stall the game goes on from where it was rather than leaping ahead.
constexpr double kMaxGameDelta = 1.0 / 3;
constexpr float kMaxScale = 100;

double sNow = 0;
double sUnscaledNow = 0;
double sDelta = 0;
double sUnscaledDelta = 0;
float sScale = 1;
int64_t sFrameCount = 0;
// Atomic because Realtime reads it on any thread.
std::atomic<double> sSkipped = 0;

}  // namespace

double Now() {
    return sNow;
}

float Delta() {
    return static_cast<float>(sDelta);
}

double UnscaledNow() {
    return sUnscaledNow;
}

float UnscaledDelta() {
    return static_cast<float>(sUnscaledDelta);
}

int64_t FrameCount() {
    return sFrameCount;
}

float Scale() {
    return sScale;
}

void SetScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0 && scale <= kMaxScale)) {
        throw Error("the time scale must be between 0 and {}", kMaxScale);
    }
    sScale = scale;
}

double Realtime() {
    using Clock = std::chrono::steady_clock;
    // Counting starts at the first call.
    static const Clock::time_point kStart = Clock::now();
    return std::chrono::duration<double>(Clock::now() - kStart).count() + sSkipped;
}

void Skip(double seconds) {
    sSkipped += seconds;
}

void BeginFrame(double elapsed) {
    ++sFrameCount;
    sUnscaledDelta = elapsed;
    sUnscaledNow += elapsed;
    // The cap comes before the scale: 2 seconds at scale 0.5 move game time by a sixth of a
    // second, and unscaled time by 2.
    sDelta = std::min(elapsed, kMaxGameDelta) * sScale;
    sNow += sDelta;
}

}  // namespace felt::engine::Time
