/*
 * Runs coroutines on a host component and records when each resumes. Waits are told apart by the
 * frame number and by their order within a frame, while the tests of failure and stopping look for
 * notes that must be absent. Each routine takes its arguments by value, so they live as long as
 * the suspended coroutine.
 */
#include "engine/frame/Routine.h"

#include "base/Error.h"
#include "engine/frame/Time.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using namespace engine;

class Routines : public EngineTest {
protected:
    Routine NoteAfter(Wait wait, std::string label) {
        co_await wait;
        trace.push_back(label + std::to_string(Time::FrameCount()));
    }

    Routine Call(std::function<void()> action) {
        co_await NextFrame();
        action();
        co_await NextFrame();
        trace.push_back("after");
    }

    Routine Outer(Routine inner) {
        co_await std::move(inner);
        trace.push_back("outer");
    }

    std::shared_ptr<Component> host = Add<Component>();
    Trace trace;
};

TEST_F(Routines, WaitsEndAtTheirMomentOfTheFrame) {
    host->StartRoutine(NoteAfter(WaitSeconds(1), "second "));
    host->StartRoutine(NoteAfter(WaitFrames(3), "frames "));
    host->StartRoutine(NoteAfter(WaitEndOfFrame(), "end "));
    host->StartRoutine(Outer(NoteAfter(NextFrame(), "next ")));
    host->StartRoutine(NoteAfter(WaitFixedUpdate(), "fixed "));
    RunSeconds(2);
    // The order differs from the order of starting, so it comes from the phases of a frame. Outer
    // resumes in the same frame as the routine it awaits, and one second is 30 frames.
    EXPECT_THAT(trace, ElementsAre("fixed 1", "next 1", "outer", "end 1", "frames 3", "second 30"));
}

TEST_F(Routines, SecondsAndRepeatsFollowTheTimeScale) {
    int calls = 0;
    Time::SetScale(2);
    host->InvokeRepeating([&] { ++calls; }, 2, 1);
    RunSeconds(2);
    // Two seconds at double speed are 4 scaled ones, which gives calls at 2, 3 and 4.
    EXPECT_EQ(calls, 3);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(Routines, EndByFailureByStopAndWithTheirHost) {
    const auto failing = host->StartRoutine(Outer(Call([] { throw Error("broken routine"); })));
    std::shared_ptr<RunningRoutine> stopping;
    // The variable is declared beforehand because the lambda refers to it; it is set by the time
    // the action runs, one frame later.
    stopping = host->StartRoutine(Call([&] { stopping->Stop(); }));
    const auto orphan = host->StartRoutine(Call([&] { host->Destroy(); }));
    RunFrames(3);

    // No routine gets past its action, and the failure of the inner one also ends Outer before its
    // note.
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(Errors(), ElementsAre("broken routine"));
    EXPECT_FALSE(failing->IsRunning() || stopping->IsRunning() || orphan->IsRunning());
}

}  // namespace
}  // namespace felt::test
