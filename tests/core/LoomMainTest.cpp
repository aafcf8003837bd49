/*
 * Checks LoomMain in both directions: actions handed to the main thread, which run when frames
 * pass, and work handed to background threads. A failing main-thread action is logged, while a
 * failing background one leaves no error.
 */
#include "core/LoomMain.h"

#include <atomic>
#include <latch>

#include "base/Error.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using LoomThreads = EngineTest;

TEST_F(LoomThreads, APassRunsInOrderAndOutlivesAFailingAction) {
    Trace trace;
    LoomMain::QueueOnMainThread([&] { trace.push_back("late"); }, 1.5f);
    LoomMain::QueueOnMainThread([&] { trace.push_back("due"); }, -1);
    LoomMain::QueueOnMainThread([] { throw Error("broken action"); });
    LoomMain::QueueOnMainThread([&] {
        trace.push_back("now");
        LoomMain::QueueOnMainThread([&] { trace.push_back("next"); });
    });
    RunFrames();
    // Undelayed actions run before delayed ones, and a negative delay is already due. An action
    // queued during a pass waits for the next pass.
    EXPECT_THAT(trace, ElementsAre("now", "due"));
    RunSeconds(1.4);
    EXPECT_EQ(trace.back(), "next");
    RunSeconds(0.2);
    EXPECT_EQ(trace.back(), "late");
    EXPECT_THAT(Errors(), ElementsAre("broken action"));
}

TEST_F(LoomThreads, EightWorkersRunAtOnceAndANinthWaitsForOne) {
    // The latch opens only when all the workers are inside it at once, so running fewer in
    // parallel would hang here.
    std::latch allBusy(LoomMain::maxThreads);
    std::atomic<int> ended = 0;
    for (int i = 0; i < LoomMain::maxThreads; ++i) {
        LoomMain::RunAsync([&] {
            allBusy.arrive_and_wait();
            ++ended;
            throw Error("swallowed");
        });
    }
    bool answered = false;
    LoomMain::RunAsync([&] { LoomMain::QueueOnMainThread([&] { answered = true; }); });
    // RunAsync blocks while every slot is taken. Once the ninth call has returned, at least one
    // worker must have counted itself as ended.
    EXPECT_GE(ended, 1);

    ASSERT_TRUE(RunUntil([&] { return answered && ended == LoomMain::maxThreads; }));
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace felt::test
