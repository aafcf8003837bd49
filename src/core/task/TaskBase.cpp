#include "core/task/TaskBase.h"

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "ui/Timers.h"

namespace felt {

TaskBase::TaskBase(bool failureStop, Action finished, FailureCallback failure, Action OntComplete)
    : mFinished(std::move(finished)),
      mFailure(std::move(failure)),
      mOntComplete(std::move(OntComplete)),
      mFailureStop(failureStop) {
    // Now rather than at the start, so that runners step in the order in which they were made.
    JoinTimer();
}

TaskBase::~TaskBase() {
    LeaveTimer();
}

void TaskBase::AddTask(const std::shared_ptr<ITask>& task) {
    if (!task) throw Error("a task runner cannot run nothing");
    if (mListed.insert(task.get()).second) mTasks.push_back(task);
    allStaskCount = static_cast<int>(mTasks.size());
}

bool TaskBase::RemoveTask(const std::shared_ptr<ITask>& task) {
    if (mListed.erase(task.get()) == 0) return false;
    std::erase(mTasks, task);
    return true;
}

void TaskBase::OnExecute() {
    if (!mRetired && !IsOnTimer()) JoinTimer();
    isFinished = false;
    SetRunning(true);
}

void TaskBase::Stop() {
    const auto self = Shared(this);
    SetRunning(false);
    LeaveTimer();
}

void TaskBase::Dispose() {
    mRetired = true;
    MarkDead();
    Stop();
}

void TaskBase::Finished() {
    const auto self = Shared(this);
    isFinished = true;
    mRetired = true;
    progress = 100;
    Stop();
    CallOntComplete();
    if (const Action finished = mFinished) finished();
}

void TaskBase::Failureed(const std::string& taskName, const std::string& error) {
    // Also when the callback throws, or the same failure would be reported every frame.
    const ScopeExit stop([this] { SetRunning(false); });
    if (const FailureCallback failure = mFailure) failure(taskName, error);
}

void TaskBase::ReportItem(const std::shared_ptr<ITask>& task) const {
    if (const ItemCallback report = taskItemFinished) report(task);
}

void TaskBase::CallOntComplete() const {
    if (mOntComplete) mOntComplete();
}

float TaskBase::ProgressByCount() const {
    if (allStaskCount <= 0) return 0;
    const float done = static_cast<float>(allStaskCount) - static_cast<float>(mTasks.size());
    return std::max(0.0f, done / static_cast<float>(allStaskCount) * 100);
}

void TaskBase::JoinTimer() {
    const auto hold = std::make_shared<std::shared_ptr<TaskBase>>();
    mHold = hold;
    const auto step = [hold] {
        if (const auto runner = *hold) runner->OnUpdate();
    };
    ui::Timers::AddUpdate({step, TimerId()});
}

void TaskBase::LeaveTimer() {
    if (!std::exchange(mHold, {}).expired()) ui::Timers::Remove({nullptr, TimerId()});
}

void TaskBase::SetRunning(bool running) {
    mIsRuning = running;
    if (const auto hold = mHold.lock()) *hold = running ? Shared(this) : nullptr;
}

}  // namespace felt
