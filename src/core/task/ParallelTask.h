#pragma once

#include "core/task/TaskBase.h"

namespace felt {

// Starts all its items at once.
class ParallelTask : public TaskBase {
public:
    ParallelTask(bool failureStop, Action finished, FailureCallback failure)
        : TaskBase(failureStop, std::move(finished), std::move(failure)) {}

    void OnExecute() override;
    void OnUpdate() override;
};

}  // namespace felt
