/*
 * Declares a task whose outcome is read from two flags, both false until the bundle's callback
 * sets one of them.
 */
#pragma once

#include <memory>
#include <string>

#include "core/task/ITask.h"
#include "engine/assets/Bundle.h"

namespace felt {

// Loads one script bundle into LuaMgr's store.
class LoadLuaABTask : public ITask {
public:
    explicit LoadLuaABTask(std::string abName) : abName(std::move(abName)) {}

    bool IsFailure() const override { return mIsFailure; }
    bool IsFinished() const override { return mIsFinished; }
    std::string TaskName() const override { return "加载资源"; }
    void OnExecute() override;
    std::string FailureInfo() override;
    // Clears the flags alone: the name stays, so the task can be executed again for the same
    // bundle.
    void Rest() override { mIsFailure = mIsFinished = false; }

private:
    void OnLoaded(const std::shared_ptr<engine::Bundle>& bundle);

    std::shared_ptr<engine::Bundle> ab;
    std::string abName;
    bool mIsFailure = false;
    bool mIsFinished = false;
};

}  // namespace felt
