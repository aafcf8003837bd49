#pragma once

#include "core/task/TaskBase.h"
#include "engine/web/WebRequest.h"

namespace felt {

// A runner of its own that downloads one file of any kind, for the scripts. It ends with one call of
// `finished` or of `failure`, and a failure leaves an older file as it was.
class DownAPKTask final : public TaskBase {
public:
    DownAPKTask(std::string url, std::string save, bool failureStop, Action finished,
                FailureCallback failure);

    void OnExecute() override;
    void OnUpdate() override;

private:
    // The error text, or none.
    std::string Store(const engine::WebRequest& loaded) const;

    const std::string mUrl;
    const std::string mSaveFile;
    std::shared_ptr<engine::WebRequest> mwww;
};

}  // namespace felt
