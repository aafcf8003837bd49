#pragma once

#include "base/Files.h"
#include "core/task/TaskBase.h"
#include "engine/web/WebRequest.h"

namespace felt {

// A runner of its own that downloads one file of any kind, for the scripts, into a file beside the one to
// save as it arrives. It ends with one call of `finished` or of `failure`, and a failure leaves an older file
// as it was.
class DownAPKTask final : public TaskBase {
public:
    DownAPKTask(std::string url, std::string save, bool failureStop, Action finished,
                FailureCallback failure);

    void OnExecute() override;
    void OnUpdate() override;

private:
    // The error text, or none.
    std::string Store(const engine::WebRequest& loaded);

    const std::string mUrl;
    const std::string mSaveFile;
    std::shared_ptr<engine::WebRequest> mwww;
    std::shared_ptr<Files::Replacement> mDraft;  // written on the transport's thread while `mwww` runs
    std::string mDraftError;                     // why there is no draft
};

}  // namespace felt
