/*
 * Keeps timers in one shared list, found by their callback and advanced once in each Animate
 * phase. The first Add joins the frame loop, whose Shutdown phase empties the list.
 */
#include "ui/Timers.h"

#include <utility>

#include "base/LogStream.h"
#include "base/StableList.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"

namespace felt::ui::Timers {
namespace {

namespace FrameLoop = engine::FrameLoop;

struct Timer {
    Callback callback;
    float interval = 0;
    int repeat = 0;
    float elapsed = 0;
};

StableList<std::shared_ptr<Timer>> sTimers;

std::shared_ptr<Timer> Find(const Callback& callback) {
    return sTimers.Find([&](const auto& timer) { return timer->callback == callback; });
}

void Advance(const std::shared_ptr<Timer>& timer) {
    timer->elapsed += engine::Time::UnscaledDelta();
    if (timer->elapsed < timer->interval) return;

    // The remainder keeps the pace, but a long stall is not made up for with a burst of calls.
    timer->elapsed -= timer->interval;
    // With an interval of 1, an elapsed 1.2 leaves 0.2 for the next call, while 3.5 leaves 2.5 and
    // is cut to 0.
    if (timer->elapsed >= timer->interval) timer->elapsed = 0;
    // A repeat of 0 skips the countdown; a repeat of 1 takes the timer off just before its only
    // call.
    if (timer->repeat > 0 && --timer->repeat == 0) sTimers.Remove(timer);
    Guarded(timer->callback);
}

void JoinFrameLoop() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    FrameLoop::Subscribe(FrameLoop::Phase::Animate, [] { sTimers.ForEach(Advance); });
    FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [] { sTimers.Clear(); });
}

}  // namespace

void Add(float interval, int repeat, Callback callback) {
    if (!callback) return;
    JoinFrameLoop();
    // Keeps a callback to one timer at most.
    Remove(callback);
    sTimers.Add(std::make_shared<Timer>(Timer{std::move(callback), interval, repeat}));
}

void Remove(const Callback& callback) {
    sTimers.Remove(Find(callback));
}

bool Has(const Callback& callback) {
    return Find(callback) != nullptr;
}

}  // namespace felt::ui::Timers
