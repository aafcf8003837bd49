#pragma once

#include "update/tasks/BundleTask.h"
#include "update/version/RemotelyVersionInfo.h"

namespace felt {

// Downloads a bundle and stores it decoded as it arrives, provided that the entry's digest is that of the
// bundle or of its container. A body longer than the entry's length allows for is cut off, and fails. From
// the sixth attempt on it asks the spare storage. A download that takes longer than its length allows for
// fails too.
class DownLoadTask final : public BundleTask {
public:
    using Version = std::shared_ptr<RemotelyVersionInfo::RemotelyInfo>;

    // Without a version, the offer that the hot-update manager has chosen at the time of each attempt.
    explicit DownLoadTask(std::shared_ptr<ABInfo> entry, Version version = nullptr)
        : BundleTask(std::move(entry)), mVersion(std::move(version)) {}

    std::string TaskName() const override { return "正在下载资源请耐心等待"; }
    std::string FailureInfo() override;
    void OnExecute() override;
    int64_t LoadSize() const override;

    // The most that a download of the entry may bring: its length, and what the container may add to it.
    static uint64_t MaxContainerBytes(const ABInfo& entry);

    // How long a download of the entry may take, on the slowest network that a phone may have.
    static double MaxSeconds(const ABInfo& entry);

private:
    static engine::Routine Download(std::shared_ptr<DownLoadTask> self);
    std::string Address(bool spare) const;

    const Version mVersion;
    int32_t isLoadErr = 0;  // all attempts; `loadNum` is set back at each prompt
};

}  // namespace felt
