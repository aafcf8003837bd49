/*
 * Keeps states in registration order, finds them by id with a linear search, and forwards the
 * updates to the current one. Hooks may call back into the machine, so the methods that run them
 * hold local copies of what they use.
 */
#include "core/StateMachine.h"

#include "core/log/Log.h"

namespace felt {

bool StateMachine::RegisterState(const std::shared_ptr<IState>& state) {
    if (!state) {
        Log::Error("注册状态 不能为空");
        return false;
    }
    if (GetState(state->StateId)) {
        Log::Error("这个状态已经注册过了 不能重复注册" + std::to_string(state->StateId));
        return false;
    }
    mStateDic.emplace_back(state->StateId, state);
    return true;
}

bool StateMachine::RemoveState(uint32_t stateId) {
    if (std::erase_if(mStateDic, [&](const auto& entry) { return entry.first == stateId; }) == 0) {
        return false;
    }
    if (InState(stateId)) CurState = nullptr;
    return true;
}

std::shared_ptr<IState> StateMachine::GetState(uint32_t stateId) const {
    for (const auto& [id, state] : mStateDic) {
        if (id == stateId) return state;
    }
    return nullptr;
}

bool StateMachine::SwitchState(uint32_t newStateId, const Value& param1, const Value& param2) {
    const auto to = GetState(newStateId);
    if (!to || InState(newStateId)) return false;

    // CurState is already the new state while the old one's OnLeave runs, so InState answers for
    // the new id there.
    const auto from = std::exchange(CurState, to);
    if (from) from->OnLeave(to, param1, param2);
    // Copied, so the callback may replace or clear itself while it runs.
    if (const auto between = BetweenSwitchStateCallBack) between(from, to, param1, param2);
    // Not `to`: the calls above may have switched again.
    if (const auto current = CurState) current->OnEnter(from, param1, param2);
    return true;
}

void StateMachine::StopState(const Value& param1, const Value& param2) {
    // The null next state tells a stop from a switch.
    if (const auto current = CurState) current->OnLeave(nullptr, param1, param2);
    CurState = nullptr;
}

void StateMachine::Update() {
    if (const auto current = CurState) current->OnUpdate();
}

void StateMachine::FixedUpdate() {
    if (const auto current = CurState) current->OnFixedUpdate();
}

void StateMachine::LateUpdate() {
    if (const auto current = CurState) current->OnLateUpdate();
}

void StateMachine::Release() {
    for (const auto& [id, state] : std::vector(mStateDic)) state->OnRelease();
    // Emptied before the last OnLeave, so states registered by that hook stay, while those
    // registered during OnRelease go.
    mStateDic.clear();
    StopState();
}

}  // namespace felt
