#pragma once

#include "core/task/TaskBase.h"

namespace felt {

// Runs its items one at a time, with progress weighted by the size of file items. A file item that fails
// goes to the end of the list; after its third start the player is asked, and each yes grants three more.
// `OntComplete` is called whenever an item is started, and once more at the end.
class AsynTask : public TaskBase {
public:
    using TaskBase::TaskBase;

    // Shows the load-error prompt, whose OK button calls `retry`.
    static inline std::function<void(Action retry)> showRetryPrompt;

    void AddTask(const std::shared_ptr<ITask>& task) override;
    void OnExecute() override;
    void OnUpdate() override;

private:
    void HandleFailure(const std::shared_ptr<ITask>& task);
    void Requeue(const std::shared_ptr<ITask>& task);
    void Complete(const std::shared_ptr<ITask>& task);
    float CurrentProgress() const;

    std::shared_ptr<ITask> current;
    int64_t allSize = 0;
    int64_t loadSize = 0;
};

}  // namespace felt
