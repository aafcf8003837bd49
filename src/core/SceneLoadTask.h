/*
 * Presents one load item as a task: OnExecute resets the item's state and starts its load, and the
 * status queries then read the item's own `loaded` field, so the task holds no separate result
 * that could disagree with it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/ISceneLoad.h"
#include "core/task/ITask.h"

namespace felt {

// Loads one resource group or asset for a scene.
class SceneLoadTask : public ITask {
public:
    SceneLoadTask(const std::string& assetName, bool isKeepInMemory);

    bool IsFailure() const override { return loadType->loaded == ISceneLoad::kFailed; }
    bool IsFinished() const override { return loadType->loaded == ISceneLoad::kLoaded; }
    std::string TaskName() const override { return "资源加载中..."; }
    std::string FailureInfo() override { return loadType->fileName.value_or("") + " load fail."; }
    void Rest() override { loadType->loaded = ISceneLoad::kNotLoaded; }
    void OnExecute() override;

private:
    std::shared_ptr<ISceneLoad> loadType;
};

}  // namespace felt
