#include "update/tasks/BundleTask.h"

#include "base/Error.h"
#include "update/Steps.h"

namespace felt {

BundleTask::BundleTask(std::shared_ptr<ABInfo> entry) : LoadTask(std::move(entry)) {
    if (!ab) throw Error("a bundle task needs a file-list entry");
}

std::shared_ptr<ABInfo> BundleTask::Arrived(const std::shared_ptr<ITask>& item) {
    const auto* task = dynamic_cast<const BundleTask*>(item.get());
    return task && task->IsFinished() ? task->ab : nullptr;
}

void BundleTask::StartAttempt(engine::Routine attempt) {
    StepBus().StartRoutine(std::move(attempt));
}

int64_t BundleTask::LoadedSoFar() const {
    const double share = www->Progress();
    return share < 1 ? static_cast<int64_t>(share * static_cast<double>(ab->length)) : ab->length;
}

}  // namespace felt
