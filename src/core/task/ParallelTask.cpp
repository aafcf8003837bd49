#include "core/task/ParallelTask.h"

namespace felt {

void ParallelTask::OnExecute() {
    const auto self = Shared(this);
    TaskBase::OnExecute();
    if (mTasks.empty()) return Finished();
    for (const auto& task : std::vector(mTasks)) {
        task->Rest();
        task->OnExecute();
    }
}

void ParallelTask::OnUpdate() {
    const auto self = Shared(this);
    for (size_t i = 0; i < mTasks.size();) {
        const auto task = mTasks[i];
        if (IsDone(*task)) {
            RemoveTask(task);
            ReportItem(task);
            continue;
        }
        if (IsBlocking(*task)) Failureed(task->TaskName(), task->FailureInfo());
        ++i;
    }
    if (isFinished) return;
    progress = ProgressByCount();
    if (mTasks.empty()) Finished();
}

}  // namespace felt
