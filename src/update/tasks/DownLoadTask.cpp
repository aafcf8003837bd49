#include "update/tasks/DownLoadTask.h"

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "resources/CompressHelper.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {
namespace {

constexpr int32_t kAttemptsOnMainStorage = 5;

}  // namespace

std::string DownLoadTask::FailureInfo() {
    return fmt::format("下载{0}资源失败", ab->fileName);
}

void DownLoadTask::OnExecute() {
    ++loadNum;
    ++isLoadErr;
    StartAttempt(Download(Shared(this)));
}

int64_t DownLoadTask::LoadSize() const {
    if (www) return LoadedSoFar();
    return IsFinished() ? ab->length : 0;
}

std::string DownLoadTask::Address(bool spare) const {
    const Version& version = mVersion ? mVersion : HotUpdateRessMgr::Instance()->downLoadInfo;
    if (!version) throw Error("there is no version to download {} from", ab->fileName);
    return (spare ? version->ResOriginalURL() : version->ResUrl()) + "/" + ab->fileName;
}

engine::Routine DownLoadTask::Download(std::shared_ptr<DownLoadTask> self) {
    std::string address;  // in the main storage, which names the file in the log at every attempt
    if (!Guarded([&] { address = self->Address(false); })) co_return self->EndAttempt(false);
    const bool spare = self->isLoadErr > kAttemptsOnMainStorage;
    if (spare) Log::Debug("Asking the spare storage: " + self->Address(true));

    const auto request = self->www = engine::WebRequest::Get(self->Address(spare));
    co_await request->SendAndWait();
    self->www = nullptr;
    Log::Debug("Load Assets : " + address);

    std::string error = request->Error();
    try {
        if (error.empty()) StoreChecked(request->Bytes(), *self->ab);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!error.empty()) Log::Error(fmt::format("下载文件 {0} 出错:{1}", address, error));
    self->EndAttempt(error.empty());
}

void DownLoadTask::StoreChecked(std::string_view container, const ABInfo& entry) {
    Log::Debug("移动资源位置 ： " + entry.LocalPath());
    Files::Replacement file(entry.LocalPath());
    Digest digest(Digest::Kind::Sha1);
    CompressHelper::Decode(container, [&](std::string_view piece) {
        digest.Add(piece);
        file.Write(piece);
    });

    const std::string expected = Text::ToLower(entry.sha1);
    const std::string actual = digest.Finish();
    if (actual != expected && Digest::Sha1(container) != expected) {
        throw Error("its sha1 is {}, but the file list says {}", actual, entry.sha1);
    }
    file.Commit();
}

}  // namespace felt
