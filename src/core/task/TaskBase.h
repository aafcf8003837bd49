#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Delegate.h"
#include "core/task/ITask.h"

namespace felt {

// The base of task runners: drives a list of items on the toolkit's per-frame timer. While it is running
// it stays alive even if nobody holds it. Every callback may be empty. Main thread only.
class TaskBase : public Object {
public:
    using Action = std::function<void()>;
    using ItemCallback = std::function<void(const std::shared_ptr<ITask>& item)>;
    using FailureCallback = std::function<void(const std::string& taskName, const std::string& error)>;

    // With `failureStop` off, an item that fails counts as done.
    TaskBase(bool failureStop, Action finished, FailureCallback failure, Action OntComplete = {});
    ~TaskBase() override;

    float progress = 0;  // from 0 to 100
    int allStaskCount = 0;
    bool isFinished = false;
    ItemCallback taskItemFinished;  // for every item that leaves the list
    Action mFinished;
    FailureCallback mFailure;

    bool IsValid() const { return mIsRuning; }

    // Whether some item of that class has neither finished nor failed.
    template <class T>
    bool HasTask() const {
        return std::any_of(mTasks.begin(), mTasks.end(), [](const auto& task) {
            return dynamic_cast<T*>(task.get()) && !task->IsFinished() && !task->IsFailure();
        });
    }

    // An item is listed once however often it is added. Throws for null.
    virtual void AddTask(const std::shared_ptr<ITask>& task);

    // Starts the runner, or resumes it after a failure or Stop. One that has finished takes no more steps.
    virtual void OnExecute();

    // One step, called each frame while running.
    virtual void OnUpdate() {}

    void Stop();

    // Stops it for good.
    virtual void Dispose();

protected:
    void Finished();
    void Failureed(const std::string& taskName, const std::string& error);

    // True when a failed item holds the runner up, and when an item may leave the list.
    bool IsBlocking(const ITask& task) const { return mFailureStop && task.IsFailure(); }
    bool IsDone(const ITask& task) const {
        return !IsBlocking(task) && (task.IsFinished() || task.IsFailure());
    }

    // False once a callback has stopped or finished the runner.
    bool IsOnTimer() const { return !mHold.expired(); }

    void ReportItem(const std::shared_ptr<ITask>& task) const;
    void CallOntComplete() const;
    float ProgressByCount() const;

    // Takes an item off the list; false when it was not listed.
    bool RemoveTask(const std::shared_ptr<ITask>& task);

    std::vector<std::shared_ptr<ITask>> mTasks;  // changed only by AddTask and RemoveTask

private:
    void JoinTimer();
    void LeaveTimer();
    void SetRunning(bool running);
    DelegateId TimerId() const { return DelegateId::Of(&TaskBase::JoinTimer, this); }

    Action mOntComplete;
    bool mFailureStop;
    bool mIsRuning = false;
    bool mRetired = false;
    std::unordered_set<const ITask*>
        mListed;  // the items of mTasks, so that a long list grows in linear time
    // A slot that belongs to the timer and holds the runner while it runs.
    std::weak_ptr<std::shared_ptr<TaskBase>> mHold;
};

}  // namespace felt
