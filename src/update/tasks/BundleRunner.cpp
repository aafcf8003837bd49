#include "update/tasks/BundleRunner.h"

#include "base/LogStream.h"
#include "update/screens/LoadingUI.h"

namespace felt::BundleRunner {

std::shared_ptr<AsynTask> Create(const std::string& label, Callbacks callbacks) {
    const auto runner =
        std::make_shared<AsynTask>(true, std::move(callbacks.finished), std::move(callbacks.failed));
    runner->taskItemFinished = [arrived = std::move(callbacks.arrived)](const std::shared_ptr<ITask>& item) {
        if (const auto entry = BundleTask::Arrived(item)) Guarded([&] { arrived(entry); });
    };
    LoadingUI::Instance()->Follow(label, {runner});
    return runner;
}

void Download(const ABInfo::List& entries, const DownLoadTask::Version& version, Callbacks callbacks) {
    const auto runner = Create("Downloading files...", std::move(callbacks));
    for (const auto& entry : entries) runner->AddTask(std::make_shared<DownLoadTask>(entry, version));
    runner->OnExecute();
}

}  // namespace felt::BundleRunner
