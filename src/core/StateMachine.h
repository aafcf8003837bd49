#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Value.h"

namespace felt {

class IState : public Object {
public:
    uint32_t StateId = 0;

    virtual void OnEnter(const std::shared_ptr<IState>& prevState, const Value& param1,
                         const Value& param2) = 0;
    virtual void OnLeave(const std::shared_ptr<IState>& nextState, const Value& param1,
                         const Value& param2) = 0;
    virtual void OnRelease() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

// Switches between registered states. Its owner calls the three updates. A hook may switch, remove or
// release, and a released machine may be filled again.
class StateMachine : public Object {
public:
    using BetweenSwitchState =
        std::function<void(const std::shared_ptr<IState>& from, const std::shared_ptr<IState>& to,
                           const Value& param1, const Value& param2)>;

    // Setting it directly calls no hook.
    std::shared_ptr<IState> CurState;
    BetweenSwitchState BetweenSwitchStateCallBack;

    // 0 without a current state.
    uint32_t CurStateId() const { return CurState ? CurState->StateId : 0; }
    bool InState(uint32_t stateId) const { return CurState && CurState->StateId == stateId; }

    // False, with an error line, for no state and for an id that is taken.
    bool RegisterState(const std::shared_ptr<IState>& state);

    // The current state is dropped without its OnLeave.
    bool RemoveState(uint32_t stateId);

    std::shared_ptr<IState> GetState(uint32_t stateId) const;

    // Makes the state current, and then calls OnLeave, the in-between callback and OnEnter.
    // False for the current id and for an unknown one.
    bool SwitchState(uint32_t newStateId, const Value& param1 = {}, const Value& param2 = {});

    void StopState(const Value& param1 = {}, const Value& param2 = {});

    void Update();
    void FixedUpdate();
    void LateUpdate();

    // Releases every state, in the order of registration, and then leaves the current one.
    void Release();

private:
    std::vector<std::pair<uint32_t, std::shared_ptr<IState>>> mStateDic;
};

}  // namespace felt
