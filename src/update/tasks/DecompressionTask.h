#pragma once

#include "update/tasks/BundleTask.h"

namespace felt {

// Unpacks a bundle that the installed app carries, on a worker thread.
class DecompressionTask final : public BundleTask {
public:
    explicit DecompressionTask(std::shared_ptr<ABInfo> entry) : BundleTask(std::move(entry)) {}

    std::string TaskName() const override { return "正在解压资源此过程不消耗流量"; }
    std::string FailureInfo() override;
    void OnExecute() override;
    int64_t LoadSize() const override { return www ? LoadedSoFar() : ab->length; }

private:
    static engine::Routine Unpack(std::shared_ptr<DecompressionTask> self);
    void DecodeOnWorker(std::string container);
};

}  // namespace felt
