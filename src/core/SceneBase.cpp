/*
 * Takes a scene through an entry: Enter builds two fresh task runners, lets OnInit fill them, adds
 * a load task for each resource group and starts both. The runners report through bound callbacks,
 * so control returns in OnItemFinished and OnFinished, which decide when OnResLoaded and OnEnter
 * run. Destroy stops and drops the runners, after which adding a task throws.
 */
#include "core/SceneBase.h"

#include "base/Error.h"
#include "core/SceneLoadTask.h"
#include "core/SceneMgr.h"
#include "core/log/Log.h"

namespace felt {
namespace {

constexpr int kSceneListenerPriority = 2;

std::shared_ptr<AsynTask> Require(std::shared_ptr<AsynTask> runner) {
    if (!runner) throw Error("a scene has no task runners before it is entered");
    return runner;
}

bool HasFinished(const std::shared_ptr<AsynTask>& runner) {
    return !runner || runner->isFinished;
}

bool IsLoading(const std::shared_ptr<AsynTask>& runner) {
    return runner && runner->HasTask<SceneLoadTask>();
}

}  // namespace

const std::shared_ptr<InterchangeableEventListenerMgr>& SceneBase::eventMgr() {
    // Made on first use, so a registry set earlier through SetEventMgr is kept, and setting null
    // brings the default back.
    if (!mEventMgr) {
        mEventMgr = std::make_shared<InterchangeableEventListenerMgr>(Bind(this, &SceneBase::OnHandler),
                                                                      kSceneListenerPriority);
    }
    return mEventMgr;
}

void SceneBase::AddTask(const std::shared_ptr<ITask>& task) {
    Require(sceneTask)->AddTask(task);
}

void SceneBase::AddParallelTask(const std::shared_ptr<ITask>& task) {
    Require(parallelTask)->AddTask(task);
}

// Counts only during OnInit: Enter clears the list before it and turns the names into load tasks
// right after.
void SceneBase::AddLoadGrop(const std::string& gropName) {
    if (gropName.empty()) {
        Log::Warning("资源组名称不能为空");
    } else if (std::find(mLoadGroups.begin(), mLoadGroups.end(), gropName) != mLoadGroups.end()) {
        Log::Warning("已经存在这个资源组");
    } else {
        mLoadGroups.push_back(gropName);
    }
}

void SceneBase::Enter(Value param) {
    // Keeps the scene alive while the callbacks below run.
    const auto self = Shared(this);
    if (services.markAssets) services.markAssets();
    mLoaded = false;
    StopRunners();
    sceneTask = MakeRunner();
    parallelTask = MakeRunner();

    mParam = param;
    mLoadGroups.clear();
    // Stored ahead of OnInit, so AddLoadGrop turns the same name away there.
    if (!GroupName.empty()) mLoadGroups.push_back(GroupName);
    OnInit(param);

    for (const std::string& name : mLoadGroups) AddParallelTask(std::make_shared<SceneLoadTask>(name, false));
    if (services.showLoading) services.showLoading({Require(sceneTask), Require(parallelTask)});
    Require(parallelTask)->OnExecute();
    Require(sceneTask)->OnExecute();
}

bool SceneBase::IsLoadFinished() const {
    return HasFinished(sceneTask) && HasFinished(parallelTask);
}

void SceneBase::OnFinished() {
    // Both runners are bound to this; the one that ends first finds the other unfinished and
    // leaves OnEnter to the second.
    if (!IsLoadFinished()) return;
    OnEnter();
    if (SceneMgr* manager = SceneMgr::Instance()) manager->QueueEvent(SceneMgr::ChangeSceneFinished);
}

void SceneBase::ResStartTask() {
    Require(sceneTask)->OnExecute();
    Require(parallelTask)->OnExecute();
}

std::shared_ptr<AsynTask> SceneBase::MakeRunner() {
    auto runner = std::make_shared<AsynTask>(true, Bind(this, &SceneBase::OnFinished),
                                             Bind(this, &SceneBase::OnTaskFailure));
    runner->taskItemFinished = Bind(this, &SceneBase::OnItemFinished);
    return runner;
}

void SceneBase::StopRunners() {
    if (sceneTask) sceneTask->Stop();
    if (parallelTask) parallelTask->Stop();
}

void SceneBase::OnItemFinished(const std::shared_ptr<ITask>& /*item*/) {
    if (mLoaded || IsLoading(sceneTask) || IsLoading(parallelTask)) return;
    // Set before the call, so that items finishing during OnResLoaded do not trigger it again.
    mLoaded = true;
    Loaded();
}

void SceneBase::Destroy() {
    // Guarded, so that an exception from OnDestroy does not cut the teardown short.
    Guarded([this] { OnDestroy(); });
    MarkDead();
    StopRunners();
    // Tasks and the parameter may hold the scene in turn.
    sceneTask = parallelTask = nullptr;
    mParam = {};
}

}  // namespace felt
