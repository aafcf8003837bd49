#include "script/LuaMgr.h"
#include "script/backed/LuaMode.h"
#include "script/backed/LuaSceneBase.h"
#include "script/backed/LuaStateBase.h"
#include "script/backed/LuaTaskBase.h"
#include "script/backed/LuaUBBParser.h"
#include "script/backed/LuaWindow.h"
#include "script/backed/TzSupportLua.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using namespace TzSupportLua;

void BindLuaMgr(ScriptState& vm) {
    Class<LuaMgr>(vm, "LuaMgr")
        .StaticProperty("Instance", &LuaMgr::Instance)
        .ReadOnlyField("mLua", &LuaMgr::mLua)
        .Method("Init", &LuaMgr::Init)
        .Method("StartGame", &LuaMgr::StartGame)
        .Method("CallMethod", &LuaMgr::CallMethod)
        .Method("ShowExit", &LuaMgr::ShowExit)
        .Method("OnDestroy", &LuaMgr::OnDestroy)
        .Method("GC", &LuaMgr::GC)
        .Method("AddFile", &LuaMgr::AddFile)
        .Method("GetLuaFileByte", &LuaMgr::GetLuaFileByte)
        .Method("EeditorLoadLuaFile", &LuaMgr::EeditorLoadLuaFile)
        .Method("ReloadLuaFileToMemory", &LuaMgr::ReloadLuaFileToMemory);

    Class<ScriptState>(vm, "ScriptState")
        .Method("DoFile", &ScriptState::DoFile)
        .Method("DoString", &ScriptState::DoString, Defaults("string"))
        .Method("Require", &ScriptState::Require)
        .Method("Collect", &ScriptState::Collect);
}

void BindScriptWindow(ScriptState& vm) {
    Class<LuaWindow, BaseUI, ILuaNeedExtendCS>(vm, "TzSupportLua.LuaWindow")
        .Constructors<LuaWindow()>()
        .Field("packName", &LuaWindow::packName)
        .Field("resName", &LuaWindow::resName)
        .Field("windName", &LuaWindow::windName)
        .Field("isNeedHideAnimation", &LuaWindow::isNeedHideAnimation)
        .Field("isNeedShowAnimation", &LuaWindow::isNeedShowAnimation)
        .Constant("OnInitFunName", LuaWindow::OnInitFunName)
        .Constant("DoHideAnimationFunName", LuaWindow::DoHideAnimationFunName)
        .Constant("DoShowAnimationFunName", LuaWindow::DoShowAnimationFunName)
        .Constant("OnShownFunName", LuaWindow::OnShownFunName)
        .Constant("OnHideFunName", LuaWindow::OnHideFunName)
        .Constant("OnDestroyFunName", LuaWindow::OnDestroyFunName)
        .Constant("OnBtnCloseFunName", LuaWindow::OnBtnCloseFunName)
        .Constant("OnHandlerFunName", LuaWindow::OnHandlerFunName)
        .Constant("OnBtnClickFunName", LuaWindow::OnBtnClickFunName)
        .Constant("UpdateLanguageFunName", LuaWindow::UpdateLanguageFunName);
}

void BindScriptScene(ScriptState& vm) {
    Class<LuaSceneBase, SceneBase, ILuaNeedExtendCS>(vm, "TzSupportLua.LuaSceneBase")
        .Constructors<LuaSceneBase()>();

    namespace Hook = CONSTLuaSceneBaseFuncName;
    Table(vm, "TzSupportLua.CONSTLuaSceneBaseFuncName")
        .Constant("OnInit", Hook::OnInit)
        .Constant("OnEnter", Hook::OnEnter)
        .Constant("OnLeave", Hook::OnLeave)
        .Constant("OnResLoaded", Hook::OnResLoaded)
        .Constant("OnTaskFailure", Hook::OnTaskFailure)
        .Constant("OnHandler", Hook::OnHandler)
        .Constant("OnDestroy", Hook::OnDestroy);
}

void BindScriptState(ScriptState& vm) {
    Class<LuaStateBase, IState, ILuaNeedExtendCS>(vm, "TzSupportLua.LuaStateBase")
        .Constructors<LuaStateBase()>();

    namespace Hook = ConstLuaStateFuncName;
    Table(vm, "TzSupportLua.ConstLuaStateFuncName")
        .Constant("OnEnter", Hook::OnEnter)
        .Constant("OnLeave", Hook::OnLeave)
        .Constant("OnRelease", Hook::OnRelease)
        .Constant("OnUpdate", Hook::OnUpdate)
        .Constant("OnFixedUpdate", Hook::OnFixedUpdate)
        .Constant("OnLateUpdate", Hook::OnLateUpdate);
}

}  // namespace

void BindHost(ScriptState& vm) {
    BindLuaMgr(vm);

    Table(vm, "TzSupportLua")
        .Function("ShowWindow", &ShowWindow, Defaults(false, false))
        .Function("GotoScene", &GotoScene);
    Class<ILuaNeedExtendCS>(vm, "TzSupportLua.ILuaNeedExtendCS")
        .Method("SetLuaTalbe", &ILuaNeedExtendCS::SetLuaTalbe);

    BindScriptWindow(vm);
    BindScriptScene(vm);
    BindScriptState(vm);

    Class<LuaMode, BaseMode, ILuaNeedExtendCS>(vm, "TzSupportLua.LuaMode").Constructors<LuaMode()>();

    Class<LuaTaskBase, ITask, ILuaNeedExtendCS>(vm, "TzSupportLua.LuaTaskBase")
        .Constructors<LuaTaskBase()>()
        .Field("failureInfo", &LuaTaskBase::failureInfo)
        .Field("taskName", &LuaTaskBase::taskName)
        .Field("isFailure", &LuaTaskBase::isFailure)
        .Field("isFinished", &LuaTaskBase::isFinished);

    Class<LuaUBBParser, ui::TagParser, ILuaNeedExtendCS>(vm, "TzSupportLua.LuaUBBParser")
        .Constructors<LuaUBBParser()>()
        .Method("AddTag", &LuaUBBParser::AddTag)
        .Method("OnTagHandlers", &LuaUBBParser::OnTagHandlers);
}

}  // namespace felt::script
