/*
 * Passes the hooks of a state to a script's table, with the state itself as first argument. No
 * code of IState runs here, so the behaviour is the script's alone. The table stays bound from
 * SetLuaTalbe until OnRelease.
 */
#include "script/backed/LuaStateBase.h"

namespace felt::TzSupportLua {

namespace Hook = ConstLuaStateFuncName;

void LuaStateBase::SetLuaTalbe(const script::ScriptTable& table) {
    mPeerTable.Bind(table, {Hook::OnEnter, Hook::OnLeave, Hook::OnRelease, Hook::OnUpdate,
                            Hook::OnFixedUpdate, Hook::OnLateUpdate});
}

void LuaStateBase::OnEnter(const std::shared_ptr<IState>& prevState, const Value& param1,
                           const Value& param2) {
    mPeerTable.Call(Hook::OnEnter, this, prevState, param1, param2);
}

void LuaStateBase::OnLeave(const std::shared_ptr<IState>& nextState, const Value& param1,
                           const Value& param2) {
    mPeerTable.Call(Hook::OnLeave, this, nextState, param1, param2);
}

void LuaStateBase::OnRelease() {
    // The hook may drop the last outside reference to this state; self keeps mPeerTable valid for
    // the release below.
    const auto self = Shared(this);
    mPeerTable.Call(Hook::OnRelease, this);
    mPeerTable.Release();
}

void LuaStateBase::OnUpdate() {
    mPeerTable.Call(Hook::OnUpdate, this);
}

void LuaStateBase::OnFixedUpdate() {
    mPeerTable.Call(Hook::OnFixedUpdate, this);
}

void LuaStateBase::OnLateUpdate() {
    mPeerTable.Call(Hook::OnLateUpdate, this);
}

}  // namespace felt::TzSupportLua
