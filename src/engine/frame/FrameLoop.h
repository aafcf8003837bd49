#pragma once

#include <functional>

#include "base/Delegate.h"

// Runs the frames. One frame is, in order:
//
//   Phase::Input, posted actions, first-frame hooks, fixed steps (hooks, then their routines),
//   frame hooks, routines, Phase::Animate, late hooks, Phase::Draw, end-of-frame routines.
//
// A failure in any hook, action or listener is logged and the frame goes on. Main thread only.
namespace felt::engine::FrameLoop {

enum class Phase {
    Input,    // the only phase that also runs while the app is suspended
    Animate,  // tweens, timers, animations
    Draw,
    Shutdown,  // once, after every scene object is destroyed: join threads and release devices here
};

using Listener = Delegate<void()>;

// How the engine's subsystems and the toolkit take part in the frame.
void Subscribe(Phase phase, Listener listener);
void Unsubscribe(Phase phase, const Listener& listener);

// Runs `action` at the start of the next frame, in the order of posting. Any thread.
void Post(std::function<void()> action);

// One frame, `elapsed` seconds after the last.
void Step(double elapsed);

// Steps at the application's target rate, sleeping in between, until it is asked to quit.
void Run();

// The end of the app: quit hooks, the destruction of every scene object, Phase::Shutdown, and a last
// save of the preferences.
void Shutdown();

}  // namespace felt::engine::FrameLoop
