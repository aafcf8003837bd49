/*
 * Passes pointer events to the listeners at once, but ties key presses to frames: Press posts the
 * frame number into a table, and WentDown compares it with the current one.
 */
#include "engine/input/Input.h"

#include <array>
#include <optional>

#include "base/LogStream.h"
#include "base/StableList.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"

namespace felt::engine::Input {
namespace {

StableList<PointerListener> sListeners;
Vec2 sPosition{0};
// One slot for each Key, sized by the last enumerator, so Down has to stay last. An empty slot
// equals no frame number.
std::array<std::optional<int64_t>, static_cast<size_t>(Key::Down) + 1> sPressFrames;

}  // namespace

void Subscribe(PointerListener listener) {
    sListeners.Add(std::move(listener));
}

void Unsubscribe(const PointerListener& listener) {
    sListeners.Remove(listener);
}

void Send(const PointerEvent& event) {
    if (Application::IsSuspended()) return;
    // Stored first, so that a listener that asks for PointerPosition gets this event's.
    sPosition = event.position;
    sListeners.ForEach([&](const PointerListener& listener) { Guarded([&] { listener(event); }); });
}

void Click(Vec2 position) {
    using Kind = PointerEvent::Kind;
    for (const Kind kind : {Kind::Move, Kind::Down, Kind::Up}) Send({kind, position});
}

Vec2 PointerPosition() {
    return sPosition;
}

void Press(Key key) {
    if (Application::IsSuspended()) return;
    // The frame is counted when the posted action runs, not when Press is called.
    FrameLoop::Post([key] { sPressFrames.at(static_cast<size_t>(key)) = Time::FrameCount(); });
}

bool WentDown(Key key) {
    return sPressFrames.at(static_cast<size_t>(key)) == Time::FrameCount();
}

}  // namespace felt::engine::Input
