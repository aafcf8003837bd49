#include "update/tasks/DownLoadTask.h"

#include <algorithm>

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "engine/frame/Time.h"
#include "engine/web/Url.h"
#include "resources/CompressHelper.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {
namespace {

constexpr int32_t kAttemptsOnMainStorage = 5;

// What the container adds to a bundle that does not compress: its header, and a small fraction of the length
// (a little over 1% for random bytes); with room to spare.
constexpr uint64_t kContainerFraction = 32;
constexpr uint64_t kContainerAllowance = 64 << 10;

// Whichever size an entry gives, the bundle's or its container's, no bundle of real assets decodes to more
// than this many times that: a stream that does is built to fill the disk and the dictionary.
constexpr uint64_t kMostExpansion = 64;

// A download may take as long as the slowest phone network needs for it: a minute to reach the storage, and
// then a kibibyte a second, a fifth of what the slowest network that carries data still gives. A body that
// trickles slower holds the progress bar without end; it fails instead, and the runner tries again.
constexpr double kReachSeconds = 60;
constexpr double kSlowestBytesASecond = 1024;

// A download on its way to the entry's file. The transport's thread adds to it while the body arrives; the
// main thread checks it once the transfer has ended.
class Draft {
public:
    explicit Draft(const ABInfo& entry)
        : mExpected(Text::ToLower(entry.sha1)),
          mFile(entry.LocalPath()),
          mDecoder(
              [this](std::string_view piece) {
                  mBundle.Add(piece);
                  mFile.Write(piece);
              },
              DownLoadTask::MaxContainerBytes(entry) * kMostExpansion) {}

    void Add(std::string_view container) {
        mContainer.Add(container);
        mDecoder.Add(container);
    }

    // Throws, and leaves the old file, unless the digest fits.
    void Commit() {
        mDecoder.Finish();
        const std::string actual = mBundle.Finish();
        if (actual != mExpected && mContainer.Finish() != mExpected) {
            throw Error("its sha1 is {}, but the file list says {}", actual, mExpected);
        }
        mFile.Commit();
    }

private:
    const std::string mExpected;
    Files::Replacement mFile;
    Digest mBundle{Digest::Kind::Sha1};
    Digest mContainer{Digest::Kind::Sha1};
    CompressHelper::Decoder mDecoder;
};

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

    Log::Debug("移动资源位置 ： " + self->ab->LocalPath());
    std::shared_ptr<Draft> draft;
    if (!Guarded([&] { draft = std::make_shared<Draft>(*self->ab); })) co_return self->EndAttempt(false);
    const auto request = self->www = engine::WebRequest::Get(self->Address(spare));
    request->SetBodyLimit(MaxContainerBytes(*self->ab));
    request->SetTimeout(MaxSeconds(*self->ab));
    request->SetBodySink([draft](std::string_view piece) { draft->Add(piece); });
    const double start = engine::Time::Realtime();
    co_await request->SendAndWait();
    self->www = nullptr;
    Log::Debug("Load Assets : " + address);
    if (engine::Time::Realtime() - start >= request->Timeout() && !request->Error().empty()) {
        Log::Warning(fmt::format("Gave up on {}: it took longer than the {:.0f} s that its length allows",
                                 engine::Url::ForLog(address), request->Timeout()));
    }

    std::string error = request->Error();
    try {
        if (error.empty()) draft->Commit();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!error.empty()) Log::Error(fmt::format("下载文件 {0} 出错:{1}", address, error));
    self->EndAttempt(error.empty());
}

double DownLoadTask::MaxSeconds(const ABInfo& entry) {
    return kReachSeconds + static_cast<double>(MaxContainerBytes(entry)) / kSlowestBytesASecond;
}

uint64_t DownLoadTask::MaxContainerBytes(const ABInfo& entry) {
    const auto length = static_cast<uint64_t>(std::max<int64_t>(entry.length, 0));
    return length + length / kContainerFraction + kContainerAllowance;
}

}  // namespace felt
