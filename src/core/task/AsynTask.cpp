#include "core/task/AsynTask.h"

#include "core/log/Log.h"

namespace felt {
namespace {

constexpr int kStartsBeforePrompt = 3;

// Sizes come from a server's file list; within this bound no sum of them overflows.
constexpr int64_t kMaxWeight = int64_t{1} << 40;

int64_t WeightOf(const ITask& task) {
    const auto* file = dynamic_cast<const LoadTask*>(&task);
    if (!file) return 1;
    return file->ab ? std::clamp<int64_t>(file->ab->length, 0, kMaxWeight) : 0;
}

}  // namespace

void AsynTask::AddTask(const std::shared_ptr<ITask>& task) {
    TaskBase::AddTask(task);
    allSize += WeightOf(*task);
}

void AsynTask::OnExecute() {
    const auto self = Shared(this);
    TaskBase::OnExecute();
    if (current) current->Rest();
    if (mTasks.empty()) return Finished();

    const auto task = current = mTasks.front();
    task->OnExecute();
    CallOntComplete();
}

void AsynTask::OnUpdate() {
    const auto self = Shared(this);
    const auto task = current;
    if (!task) return;

    if (IsBlocking(*task)) {
        HandleFailure(task);
    } else if (IsDone(*task)) {
        Complete(task);
    }
    if (!isFinished) progress = CurrentProgress();
}

void AsynTask::HandleFailure(const std::shared_ptr<ITask>& task) {
    Failureed(task->TaskName(), task->FailureInfo());

    const auto file = std::dynamic_pointer_cast<LoadTask>(task);
    if (!file) return Log::Error("任务错误  完全不知道为啥会失败   不是 加载 下载任务");
    if (!IsOnTimer()) return;

    if (file->loadNum < kStartsBeforePrompt) {
        Requeue(file);
    } else if (showRetryPrompt) {
        showRetryPrompt([self = Shared(this), file] {
            if (self->IsValid() || !self->IsOnTimer()) return;
            file->loadNum = 0;
            self->Requeue(file);
        });
    }
}

void AsynTask::Requeue(const std::shared_ptr<ITask>& task) {
    RemoveTask(task);
    ReportItem(task);
    allSize -= WeightOf(*task);
    AddTask(task);
    if (IsOnTimer()) OnExecute();
}

void AsynTask::Complete(const std::shared_ptr<ITask>& task) {
    // An item that is no longer listed has been counted already, by a step whose callback threw.
    if (RemoveTask(task)) {
        loadSize += WeightOf(*task);
        ReportItem(task);
    }
    if (IsOnTimer()) OnExecute();
}

float AsynTask::CurrentProgress() const {
    const auto* file = dynamic_cast<const LoadTask*>(current.get());
    if (!file || allSize <= 0) return ProgressByCount();
    const double done = static_cast<double>(loadSize) + static_cast<double>(file->LoadSize());
    return static_cast<float>(std::clamp(done / static_cast<double>(allSize) * 100, 0.0, 100.0));
}

}  // namespace felt
