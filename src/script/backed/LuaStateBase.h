/*
 * Declares a state whose behaviour lives in a script, along with the names of its six hooks.
 */
#pragma once

#include "core/StateMachine.h"
#include "script/backed/PeerTable.h"

namespace felt::TzSupportLua {

namespace ConstLuaStateFuncName {

// These names are the contract with the scripts: binding and calling both use them, so a changed
// string no longer matches the functions that existing scripts define.
constexpr const char* OnEnter = "OnEnter";
constexpr const char* OnLeave = "OnLeave";
constexpr const char* OnRelease = "OnRelease";
constexpr const char* OnUpdate = "OnUpdate";
constexpr const char* OnFixedUpdate = "OnFixedUpdate";
constexpr const char* OnLateUpdate = "OnLateUpdate";

}  // namespace ConstLuaStateFuncName

// A state written in a script.
class LuaStateBase : public IState, public ILuaNeedExtendCS {
public:
    // The hooks below go through the table given here, so this belongs before the first OnEnter.
    void SetLuaTalbe(const script::ScriptTable& table) override;

    void OnEnter(const std::shared_ptr<IState>& prevState, const Value& param1, const Value& param2) override;
    void OnLeave(const std::shared_ptr<IState>& nextState, const Value& param1, const Value& param2) override;
    // The last hook that the script gets.
    void OnRelease() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    PeerTable mPeerTable;
};

}  // namespace felt::TzSupportLua
