#pragma once

#include "base/Delegate.h"
#include "engine/Math.h"

// The pointer and the keys, fed by the window or by whatever plays a person's part. A suspended app gets
// no input. Main thread only.
namespace felt::engine::Input {

struct PointerEvent {
    enum class Kind { Move, Down, Up, Scroll };

    Kind kind = Kind::Move;
    Vec2 position{0};  // in pixels, from the screen's top left
    Vec2 scroll{0};    // in notches, to the right and away from the person
};

using PointerListener = Delegate<void(const PointerEvent&)>;

void Subscribe(PointerListener listener);
void Unsubscribe(const PointerListener& listener);

// Tells the listeners at once; a failure in one is logged.
void Send(const PointerEvent& event);

// Moves the pointer there, presses it and releases it.
void Click(Vec2 position);

Vec2 PointerPosition();

// Escape is also the phone's back key.
enum class Key { Escape, Return, Left, Right, Up, Down };

// The key goes down in the next frame whose hooks have not begun.
void Press(Key key);

// True throughout the hooks of the one frame in which the key went down.
bool WentDown(Key key);

}  // namespace felt::engine::Input
