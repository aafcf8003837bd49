#pragma once

#include <cstdint>

// The engine's clock, in seconds. Main thread only, except where noted.
namespace felt::engine::Time {

// Game time: it stands still within a frame and follows the time scale.
double Now();
float Delta();

// The same without the time scale.
double UnscaledNow();
float UnscaledDelta();

constexpr float kFixedDelta = 0.02f;

int64_t FrameCount();

float Scale();
// Throws unless the scale is between 0 and 100.
void SetScale(float scale);

// Monotonic time that also runs within a frame: for time-outs and round trips. Any thread.
double Realtime();

// Moves Realtime ahead, so that a test need not sleep through a time-out.
void Skip(double seconds);

// For the frame loop: begins a frame that comes `elapsed` seconds after the last one.
void BeginFrame(double elapsed);

}  // namespace felt::engine::Time
