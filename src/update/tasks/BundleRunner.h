#pragma once

#include <functional>

#include "core/task/AsynTask.h"
#include "update/tasks/DownLoadTask.h"

// Serial runners of bundle tasks, which stop at failures and so end in the retry prompt.
namespace felt::BundleRunner {

struct Callbacks {
    std::function<void(const std::shared_ptr<ABInfo>&)> arrived;  // a failure in it is logged
    TaskBase::FailureCallback failed;                             // once for each failed attempt
    TaskBase::Action finished;
};

// An idle runner without items, which the loading bar follows under `label`.
std::shared_ptr<AsynTask> Create(const std::string& label, Callbacks callbacks);

// Starts a runner that downloads `entries` from `version`. Without entries it has finished on return.
void Download(const ABInfo::List& entries, const DownLoadTask::Version& version, Callbacks callbacks);

}  // namespace felt::BundleRunner
