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
    mwww = engine::WebRequest::Get(mUrl);
    mDraft = nullptr;
    mDraftError.clear();
    try {
        const auto draft = mDraft = std::make_shared<Files::Replacement>(mSaveFile);
        mwww->SetBodySink([draft](std::string_view piece) { draft->Write(piece); });
    } catch (const std::exception& error) {
        mDraftError = error.what();
    }
    mwww->Send();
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

std::string DownAPKTask::Store(const engine::WebRequest& loaded) {
    const auto draft = std::exchange(mDraft, nullptr);
    if (!loaded.Error().empty()) return loaded.Error();
    if (!draft) return mDraftError;
    try {
        draft->Commit();
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

}  // namespace felt
