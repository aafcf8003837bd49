#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ISceneLoad.h"
#include "core/InterchangeableEventListenerMgr.h"
#include "core/task/AsynTask.h"

namespace felt {

// What logical scenes need from the floors above. A call that is left empty is skipped.
struct SceneServices {
    // The resource group of that name or, when there is none, the single asset; not started yet.
    std::function<std::shared_ptr<ISceneLoad>(const std::string& name)> makeLoadItem;
    // A scene starts to enter: note the assets that are to go once it has.
    std::function<void()> markAssets;
    // A scene has entered: release them.
    std::function<void()> releaseAssets;
    // A scene is left: drop the shared pictures that are not global.
    std::function<void()> releasePictures;
    // Shows the loading screen, which follows the average progress of the runners.
    std::function<void(const std::vector<std::shared_ptr<TaskBase>>& runners)> showLoading;
};

// A screen of the game as the player sees it. Each entry runs OnInit, in which the scene names its
// resources and tasks; when those are done, OnEnter. SceneMgr makes, enters, leaves and destroys scenes.
class SceneBase : public Object {
public:
    static inline SceneServices services;

    std::string SceneName;
    std::string GroupName;           // loaded first at each entry, unless empty
    bool isLoadingShowWait = false;  // for the scripts

    // Made anew at each entry. They run side by side, and the second one carries the load items.
    std::shared_ptr<AsynTask> sceneTask;
    std::shared_ptr<AsynTask> parallelTask;

    // Its default callback is OnHandler.
    const std::shared_ptr<InterchangeableEventListenerMgr>& eventMgr();
    void SetEventMgr(std::shared_ptr<InterchangeableEventListenerMgr> registry) {
        mEventMgr = std::move(registry);
    }

    // For OnInit; the first two throw before the scene's first entry.
    void AddTask(const std::shared_ptr<ITask>& task);
    void AddParallelTask(const std::shared_ptr<ITask>& task);
    void AddLoadGrop(const std::string& gropName);

    void Enter(Value param = {});
    bool IsLoadFinished() const;
    void OnFinished();
    void Loaded() { OnResLoaded(); }
    void Leave() { OnLeave(); }

    // Starts both runners again after a failure.
    void ResStartTask();

    virtual void OnDestroy() { eventMgr()->RemoveAll(); }
    virtual void OnInit(const Value& /*param*/) {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnHandler(const std::shared_ptr<EventData>& /*data*/) {}
    // Once an entry, when an item leaves a runner and no load item is outstanding.
    virtual void OnResLoaded() {}
    virtual void OnTaskFailure(const std::string& /*taskName*/, const std::string& /*error*/) {}

protected:
    Value mParam;

private:
    friend class SceneMgr;

    std::shared_ptr<AsynTask> MakeRunner();
    void StopRunners();
    void OnItemFinished(const std::shared_ptr<ITask>& item);
    void Destroy();

    std::shared_ptr<InterchangeableEventListenerMgr> mEventMgr;
    std::vector<std::string> mLoadGroups;
    bool mLoaded = false;
};

}  // namespace felt
