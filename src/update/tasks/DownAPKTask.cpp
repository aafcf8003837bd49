#include "update/tasks/DownAPKTask.h"

#include "base/Error.h"
#include "base/Files.h"
#include "core/log/Log.h"

namespace felt {

DownAPKTask::DownAPKTask(std::string url, std::string save, bool failureStop, Action finished,
                         FailureCallback failure)
    : TaskBase(failureStop, std::move(finished), std::move(failure), nullptr),
      mUrl(std::move(url)),
      mSaveFile(std::move(save)) {}

void DownAPKTask::OnExecute() {
    mwww = engine::WebRequest::Load(mUrl);
    TaskBase::OnExecute();
}

void DownAPKTask::OnUpdate() {
    if (!mwww) return;
    if (!mwww->IsDone()) {
        progress = mwww->Progress() * 100;
        return;
    }

    const std::string error = Store(*std::exchange(mwww, nullptr));
    if (error.empty()) return Finished();
    Log::Error(fmt::format("cannot download {}: {}", mUrl, error));
    Failureed("下载APK", error);
}

std::string DownAPKTask::Store(const engine::WebRequest& loaded) const {
    if (!loaded.Error().empty()) return loaded.Error();
    try {
        Files::Replace(mSaveFile, loaded.Bytes());
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

}  // namespace felt
