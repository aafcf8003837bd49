/*
 * Drives an EventDispatcherNode through engine frames and records in a trace which listeners ran.
 * QueueEventNow delivers within the call, whereas QueueEvent and AttachListener take effect during
 * later updates, so the tests run frames between a change and its check. The threaded test reuses
 * the same fixture under a second suite name.
 */
#include "core/EventDispatcherNode.h"

#include <thread>

#include "base/Error.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

class Events : public EngineTest {
protected:
    EventListenerDele Note(std::string label) {
        return [this, label](const auto& event) { trace.push_back(label + event->name); };
    }

    std::shared_ptr<EventDispatcherNode> bus = Add<EventDispatcherNode>();
    Trace trace;
};

using EventsThreads = Events;

TEST_F(Events, ListenersRunByPriorityAndADuplicateIsRefused) {
    const auto low = Note("low ");
    bus->AttachListener(2006, low, 0);
    bus->AttachListener("2006", Note("first "), 5);
    bus->AttachListener(2006, Note("second "), 5);
    // The second attach of the same listener is refused when the update applies it, so low keeps
    // priority 0 and still runs last. The number 2006 and the text "2006" name the same event.
    bus->AttachListener(2006, low, 9);
    EXPECT_FALSE(bus->HasListener(2006, low));
    RunFrames();

    bus->QueueEventNow("2006");
    EXPECT_THAT(trace, ElementsAre("first 2006", "second 2006", "low 2006"));
    EXPECT_EQ(Logged("is already in list for event: 2006"), 1);
}

TEST_F(Events, ArriveOneUpdateAfterTheSwapThatFollowsThem) {
    bus->AttachListener("a", [&](const auto&) { bus->QueueEvent("b"); });
    bus->AttachListener("a", Note(""));
    bus->AttachListener("b", Note(""));
    bus->QueueEvent("a");

    // The first update only swaps a in, and the second delivers it. b is queued during that
    // delivery, is caught by the swap of the same update and so arrives in the third.
    RunFrames();
    EXPECT_THAT(trace, IsEmpty());
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("a"));
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("a", "b"));
}

TEST_F(Events, OnceOnlyListenersLeaveOnlyWhenReached) {
    const EventListenerDele breaker = [](const auto& event) { event->Break(); };
    // The first event runs the breaker, which stops it before the note is reached, so only the
    // breaker is removed. The second event reaches and removes the note, and the third finds no
    // listener.
    bus->AttachListener("e", breaker, 1, true);
    bus->AttachListener("e", Note("once "), 0, true);
    RunFrames();

    for (int i = 0; i < 3; ++i) bus->QueueEventNow("e");
    EXPECT_THAT(trace, ElementsAre("once e"));
}

TEST_F(Events, AFailingListenerLosesOnlyItsOwnEvent) {
    bus->AttachListener("bad", [](const auto&) { throw Error("broken listener"); });
    bus->AttachListener("good", Note(""));
    bus->QueueEvent("bad");
    bus->QueueEvent("good");

    // The throw ends the second update's delivery, but good stays queued and is delivered by the
    // next update.
    RunFrames(2);
    EXPECT_THAT(Errors(), ElementsAre("broken listener"));
    EXPECT_THAT(trace, IsEmpty());
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("good"));
}

TEST_F(Events, DeliverySurvivesWhatListenersDoToTheBus) {
    bool nested = false;
    bus->AttachListener("again", [&](const auto&) {
        // The flag is set before the nested call, which stops the recursion after one level. The
        // nested event uses up the once-only note, so the outer one must not run it again.
        if (!std::exchange(nested, true)) bus->QueueEventNow("again");
    });
    bus->AttachListener("again", Note(""), 0, true);
    bus->AttachListener("update", [&](const auto&) { bus->OnUpdate(); });
    bus->AttachListener("end", [&](const auto&) {
        bus->CleanAll();
        bus->Owner().Destroy();
    });
    bus->AttachListener("end", Note("never "));
    for (const char* name : {"again", "update", "end"}) bus->QueueEvent(name);

    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("again"));
    EXPECT_FALSE(bus->IsAlive());
}

TEST_F(EventsThreads, ArriveOnceAndInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEvents = 500;
    using Tick = std::pair<int, int>;
    std::vector<int> next(kThreads);
    int total = 0;
    bus->threadSafe = true;
    bus->AttachListener("tick", [&](const auto& event) {
        const auto [thread, number] = static_cast<EventDataOf<Tick>&>(*event).value;
        // Listeners run on the thread that drives the frames, so next and total need no lock. A
        // lost, repeated or reordered tick breaks the count of its thread.
        EXPECT_EQ(number, next[thread]++);
        ++total;
    });

    // Declared after the state the listener uses, so the threads are joined before that state
    // goes, even when the assertion below returns early.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([this, thread] {
            for (int i = 0; i < kEvents; ++i) {
                bus->AttachListener(
                    "other", [](const auto&) {}, 0, true);
                bus->QueueEvent("tick", Tick(thread, i));
            }
        });
    }
    // The wait accepts an overshoot, and the two extra frames give a tick delivered twice time to
    // show up in the exact count.
    ASSERT_TRUE(RunUntil([&] { return total >= kThreads * kEvents; }));
    RunFrames(2);
    EXPECT_EQ(total, kThreads * kEvents);
}

}  // namespace
}  // namespace felt::test
