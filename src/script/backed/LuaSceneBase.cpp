/*
 * Forwards the hooks of a scene to a script's table, after SceneBase's own part. SetLuaTalbe binds
 * the table with the list of hook names, and each hook then calls by its name, with the scene as
 * first argument. OnDestroy releases the table at the end.
 */
#include "script/backed/LuaSceneBase.h"

#include "base/ScopeExit.h"

namespace felt::TzSupportLua {

namespace Hook = CONSTLuaSceneBaseFuncName;

void LuaSceneBase::SetLuaTalbe(const script::ScriptTable& table) {
    mLuaTable.Bind(table, {Hook::OnDestroy, Hook::OnInit, Hook::OnEnter, Hook::OnLeave, Hook::OnResLoaded,
                           Hook::OnTaskFailure, Hook::OnHandler});
}

void LuaSceneBase::OnDestroy() {
    // Declared first so that it runs last, on a throw too. The captured pointer keeps the scene
    // alive until then, should the hook drop the last other reference.
    const ScopeExit release([self = Shared(this)] { self->mLuaTable.Release(); });
    SceneBase::OnDestroy();
    mLuaTable.Call(Hook::OnDestroy, this);
}

void LuaSceneBase::OnInit(const Value& param) {
    // If the base part throws, the script's hook is not reached.
    SceneBase::OnInit(param);
    mLuaTable.Call(Hook::OnInit, this, param);
}

void LuaSceneBase::OnEnter() {
    SceneBase::OnEnter();
    mLuaTable.Call(Hook::OnEnter, this);
}

void LuaSceneBase::OnLeave() {
    SceneBase::OnLeave();
    mLuaTable.Call(Hook::OnLeave, this);
}

void LuaSceneBase::OnHandler(const std::shared_ptr<EventData>& eventData) {
    SceneBase::OnHandler(eventData);
    mLuaTable.Call(Hook::OnHandler, this, eventData);
}

void LuaSceneBase::OnResLoaded() {
    SceneBase::OnResLoaded();
    mLuaTable.Call(Hook::OnResLoaded, this);
}

void LuaSceneBase::OnTaskFailure(const std::string& taskName, const std::string& error) {
    SceneBase::OnTaskFailure(taskName, error);
    mLuaTable.Call(Hook::OnTaskFailure, this, taskName, error);
}

}  // namespace felt::TzSupportLua
