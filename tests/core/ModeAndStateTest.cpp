/*
 * Checks the login round and event registries of game modes, and the hooks of a state machine. A
 * mode listens through its registry, whose additions and removals wait for an update, so frames
 * are run before events are sent. The states write each hook to a shared trace as own id, hook and
 * other id, with 0 for no other state.
 */
#include "base/Error.h"
#include "core/GameMode.h"
#include "core/StateMachine.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

struct SlowMode : BaseMode {
    // Does nothing, so IsLoginDataOk stays unset until the test sets it and the login round is
    // held open.
    void OnLogin() override {}
    void OnHandler(const std::shared_ptr<EventData>&) override { ++heard; }
    int heard = 0;
};

using Modes = EngineTest;

TEST_F(Modes, LoginCompletesFourUpdatesAfterTheLastModeIsReady) {
    const auto modes = Add<GameMode>();
    const auto slow = std::make_shared<SlowMode>();
    modes->AddMode(std::make_shared<BaseMode>());
    modes->AddMode(slow);
    slow->eventMgr()->AddModeEvent(EventDef::SendLoginCompleted);

    EXPECT_EQ(modes->SendLoginMsgs(), 2);
    RunFrames(10);
    slow->IsLoginDataOk = true;
    // The count starts when the last mode is ready, not when the round starts: the ten frames
    // before do not matter, three more are too few and the fourth delivers the event.
    RunFrames(3);
    EXPECT_EQ(slow->heard, 0);
    RunFrames();
    EXPECT_EQ(slow->heard, 1);

    modes->SendLoginMsgs();
    // Resets the round just started, so its completion never arrives and heard stays at 1.
    modes->InitDtata();
    RunFrames(10);
    EXPECT_EQ(slow->heard, 1);
}

TEST_F(Modes, ARegistryLooksOnlyAtListenersThatAreApplied) {
    const auto modes = Add<GameMode>();
    const auto mode = std::make_shared<SlowMode>();
    auto& registry = *mode->eventMgr();
    registry.AddModeEvent("kept");
    // A removal looks only at applied listeners. This one finds nothing because kept is still
    // waiting, so kept is applied anyway and the later second add is logged as a duplicate.
    registry.RemoveModeEvent("kept");
    registry.AddModeEvent("removed");
    RunFrames();
    registry.AddModeEvent("kept");
    registry.RemoveModeEvent("removed");
    RunFrames();
    modes->QueueEventNow("kept");
    modes->QueueEventNow("removed");
    EXPECT_EQ(mode->heard, 1);
    EXPECT_EQ(Logged("添加消息失败重复添加消息id=kept"), 1);

    registry.RemoveAll();
    RunFrames();
    modes->QueueEventNow("kept");
    EXPECT_EQ(mode->heard, 1);
    EXPECT_THROW(registry.AddNetEvent(2006), Error);
}

class States : public EngineTest {
protected:
    struct State : IState {
        State(States& test, uint32_t id) : test(test) { StateId = id; }
        void OnEnter(const std::shared_ptr<IState>& from, const Value&, const Value&) override {
            Note("enter", from);
        }
        void OnLeave(const std::shared_ptr<IState>& to, const Value&, const Value&) override {
            Note("leave", to);
            // The hook is cleared before it runs, so a switch made inside it does not run it again
            // from the next state's OnLeave.
            if (test.onLeave) std::exchange(test.onLeave, nullptr)();
        }
        void OnRelease() override { Note("release", nullptr); }
        void OnUpdate() override {}
        void OnFixedUpdate() override {}
        void OnLateUpdate() override {}
        void Note(const char* hook, const std::shared_ptr<IState>& other) {
            test.trace.push_back(fmt::format("{} {} {}", StateId, hook, other ? other->StateId : 0));
        }
        States& test;
    };

    States() {
        for (const uint32_t id : {1, 2, 3}) machine.RegisterState(std::make_shared<State>(*this, id));
    }

    StateMachine machine;
    std::function<void()> onLeave;
    Trace trace;
};

TEST_F(States, SwitchLeavesCallsBackAndEnters) {
    machine.BetweenSwitchStateCallBack = [&](auto&, auto&, const Value& param, auto&) {
        trace.push_back(param.AsText());
    };
    // Refused because id 1 is taken. Switching to the current state or to an unknown id is refused
    // below in the same way, without touching the trace.
    EXPECT_FALSE(machine.RegisterState(std::make_shared<State>(*this, 1)));
    EXPECT_TRUE(machine.SwitchState(1, "first"));
    EXPECT_FALSE(machine.SwitchState(1));
    EXPECT_FALSE(machine.SwitchState(9));
    EXPECT_TRUE(machine.SwitchState(2, "second"));
    machine.Release();
    // The callback runs between leave and enter, and also on the first switch, where there is
    // nothing to leave. Release first releases the states in id order and then makes the current
    // one leave.
    EXPECT_THAT(trace, ElementsAre("first", "1 enter 0", "1 leave 2", "second", "2 enter 1", "1 release 0",
                                   "2 release 0", "3 release 0", "2 leave 0"));
}

TEST_F(States, AHookMaySwitchAgainOrRemoveTheTarget) {
    machine.SwitchState(1);
    // The machine already counts 2 as current when 1 leaves, so the inner switch makes 2 leave and
    // 3 enter. The outer switch then resumes and enters whatever is current, which is 3 again,
    // this time coming from 1.
    onLeave = [&] { machine.SwitchState(3); };
    machine.SwitchState(2);
    // The target is gone by the time it would be entered, so there is no enter and the current id
    // falls back to 0.
    onLeave = [&] { machine.RemoveState(1); };
    machine.SwitchState(1);
    EXPECT_THAT(trace,
                ElementsAre("1 enter 0", "1 leave 2", "2 leave 3", "3 enter 2", "3 enter 1", "3 leave 1"));
    EXPECT_EQ(machine.CurStateId(), 0u);
}

}  // namespace
}  // namespace felt::test
