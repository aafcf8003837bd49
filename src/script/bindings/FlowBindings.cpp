#include "core/AppConst.h"
#include "core/GameMode.h"
#include "core/SceneLoadTask.h"
#include "core/SceneMgr.h"
#include "core/StateMachine.h"
#include "core/task/ParallelTask.h"
#include "script/binding/Class.h"
#include "update/scenes/EntranceScene.h"
#include "update/scenes/StartUpScene.h"

// What gives a game its course: tasks, logical scenes, modes and states.
namespace felt::script {
namespace {

void BindTasks(ScriptState& vm) {
    using Action = TaskBase::Action;
    using Failure = TaskBase::FailureCallback;

    Class<ITask>(vm, "ITask")
        .Property("IsFailure", &ITask::IsFailure)
        .Property("IsFinished", &ITask::IsFinished)
        .Method("TaskName", &ITask::TaskName)
        .Method("OnExecute", &ITask::OnExecute)
        .Method("FailureInfo", &ITask::FailureInfo)
        .Method("Rest", &ITask::Rest);

    Class<TaskBase>(vm, "TaskBase")
        .Constructors<TaskBase(bool, Action, Failure, Action)>()
        .Field("progress", &TaskBase::progress)
        .Field("allStaskCount", &TaskBase::allStaskCount)
        .Field("isFinished", &TaskBase::isFinished)
        .Field("taskItemFinished", &TaskBase::taskItemFinished)
        .Field("mFinished", &TaskBase::mFinished)
        .Field("mFailure", &TaskBase::mFailure)
        .Property("IsValid", &TaskBase::IsValid)
        .Method("AddTask", &TaskBase::AddTask)
        .Method("OnExecute", &TaskBase::OnExecute)
        .Method("Stop", &TaskBase::Stop)
        .Method("Dispose", &TaskBase::Dispose);

    Class<AsynTask, TaskBase>(vm, "AsynTask").Constructors<AsynTask(bool, Action, Failure, Action)>();
    Class<ParallelTask, TaskBase>(vm, "ParallelTask").Constructors<ParallelTask(bool, Action, Failure)>();
}

// A scene class is any table with a function `New`.
void GotoScene(SceneMgr& self, const std::string& name, const ScriptTable& type,
               const SceneMgr::SceneFactory& func, const Value& param) {
    const auto create = [type] { return type.GetFunction("New").Call<std::shared_ptr<SceneBase>>(); };
    self.GotoScene(name, create, func, param);
}

ClassName GetSceneType(SceneMgr&, const std::string& name) {
    return {name == AppConst::CutscenesName ? sKey<StartUpScene>.info : sKey<EntranceScene>.info};
}

void BindSceneMgr(ScriptState& vm) {
    Class<SceneMgr, EventDispatcherNode>(vm, "SceneMgr")
        .StaticProperty("Instance", &SceneMgr::Instance)
        .Constant("ChangeSceneFinished", SceneMgr::ChangeSceneFinished)
        .Field("OpenLoadUI", &SceneMgr::OpenLoadUI)
        .Field("CloseLoadUI", &SceneMgr::CloseLoadUI)
        .Field("oldScenes", &SceneMgr::oldScenes)
        .Field("currentScene", &SceneMgr::currentScene)
        .Field("lastScene", &SceneMgr::lastScene)
        .Method("GotoScene", GotoScene)
        .Method("GoToSceneByName", &SceneMgr::GoToSceneByName)
        .Method("GetSceneType", GetSceneType)
        .Method("GetScnene", &SceneMgr::GetScnene)
        .Method("OnHanderEvent", [](SceneMgr& self, EventData& data) { self.OnHanderEvent(Shared(&data)); });
}

// Also of a destroyed scene, which is what `lastScene` is from the end of each change on.
std::string SceneName(const Value& self) {
    const auto scene = self.AsObject<SceneBase>();
    return scene ? scene->SceneName : std::string();
}

void BindScenes(ScriptState& vm) {
    Class<SceneBase>(vm, "SceneBase")
        .Property("eventMgr", &SceneBase::eventMgr, &SceneBase::SetEventMgr)
        .Field("isLoadingShowWait", &SceneBase::isLoadingShowWait)
        .Property("SceneName", SceneName,
                  [](SceneBase& self, std::string name) { self.SceneName = std::move(name); })
        .Field("GroupName", &SceneBase::GroupName)
        .Field("sceneTask", &SceneBase::sceneTask)
        .Field("parallelTask", &SceneBase::parallelTask)
        .Property("IsLoadFinished", &SceneBase::IsLoadFinished)
        .Method("AddTask", &SceneBase::AddTask)
        .Method("AddParallelTask", &SceneBase::AddParallelTask)
        .Method("AddLoadGrop", &SceneBase::AddLoadGrop)
        .Method("Enter", &SceneBase::Enter)
        .Method("OnFinished", &SceneBase::OnFinished)
        .Method("Loaded", &SceneBase::Loaded)
        .Method("Leave", &SceneBase::Leave)
        .Method("ResStartTask", &SceneBase::ResStartTask)
        .Method("OnInit", &SceneBase::OnInit)
        .Method("OnEnter", &SceneBase::OnEnter)
        .Method("OnLeave", &SceneBase::OnLeave)
        .Method("OnHandler", &SceneBase::OnHandler)
        .Method("OnResLoaded", &SceneBase::OnResLoaded)
        .Method("OnTaskFailure", &SceneBase::OnTaskFailure)
        .Method("OnDestroy", &SceneBase::OnDestroy);

    Class<StartUpScene, SceneBase>(vm, "StartUpScene").Constructors<StartUpScene()>();
    Class<EntranceScene, SceneBase>(vm, "EntranceScene").Constructors<EntranceScene()>();

    Class<SceneLoadTask, ITask>(vm, "SceneLoadTask").Constructors<SceneLoadTask(const std::string&, bool)>();
}

void BindModes(ScriptState& vm) {
    Class<IMode>(vm, "IMode")
        .Field("IsLoginDataOk", &IMode::IsLoginDataOk)
        .Method("OnInitData", &IMode::OnInitData)
        .Method("OnLogin", &IMode::OnLogin)
        .Method("OnClear", &IMode::OnClear)
        .Method("OnDestroy", &IMode::OnDestroy);

    Class<BaseMode, IMode>(vm, "BaseMode")
        .Constructors<BaseMode()>()
        .Property("eventMgr", &BaseMode::eventMgr, &BaseMode::SetEventMgr);

    Class<GameMode, EventDispatcherNode>(vm, "GameMode")
        .StaticProperty("Instance", &GameMode::Instance)
        .Field("AuditMode", &GameMode::AuditMode)
        .Method("AddMode", &GameMode::AddMode)
        .Method("InitDtata", &GameMode::InitDtata)
        .Method("SendLoginMsgs", &GameMode::SendLoginMsgs)
        .Method("ClearData", &GameMode::ClearData);
}

void BindStates(ScriptState& vm) {
    Class<IState>(vm, "IState")
        .Field("StateId", &IState::StateId)
        .Method("OnEnter", &IState::OnEnter)
        .Method("OnLeave", &IState::OnLeave)
        .Method("OnRelease", &IState::OnRelease)
        .Method("OnUpdate", &IState::OnUpdate)
        .Method("OnFixedUpdate", &IState::OnFixedUpdate)
        .Method("OnLateUpdate", &IState::OnLateUpdate);

    Class<StateMachine>(vm, "StateMachine")
        .Constructors<StateMachine()>()
        .Field("CurState", &StateMachine::CurState)
        .Field("BetweenSwitchStateCallBack", &StateMachine::BetweenSwitchStateCallBack)
        .Property("CurStateId", &StateMachine::CurStateId)
        .Method("RegisterState", &StateMachine::RegisterState)
        .Method("RemoveState", &StateMachine::RemoveState)
        .Method("GetState", &StateMachine::GetState)
        .Method("StopState", &StateMachine::StopState)
        .Method("SwitchState", &StateMachine::SwitchState)
        .Method("InState", &StateMachine::InState)
        .Method("Update", &StateMachine::Update)
        .Method("FixedUpdate", &StateMachine::FixedUpdate)
        .Method("LateUpdate", &StateMachine::LateUpdate)
        .Method("Release", &StateMachine::Release);
}

}  // namespace

void BindFlow(ScriptState& vm) {
    BindTasks(vm);
    BindSceneMgr(vm);
    BindScenes(vm);
    BindModes(vm);
    BindStates(vm);
}

}  // namespace felt::script
