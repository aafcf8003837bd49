#include "update/tasks/DecompressionTask.h"

#include "core/AppConst.h"
#include "core/LoomMain.h"
#include "core/log/Log.h"
#include "net/WebUtil.h"
#include "resources/CompressHelper.h"

namespace felt {

std::string DecompressionTask::FailureInfo() {
    return fmt::format("解压 {0} 文件失败", ab->fileName);
}

void DecompressionTask::OnExecute() {
    Rest();
    ++loadNum;
    StartAttempt(Unpack(Shared(this)));
}

engine::Routine DecompressionTask::Unpack(std::shared_ptr<DecompressionTask> self) {
    const std::string address = AppConst::SourceResPathUrl() + "/" + self->ab->fileName;
    Log::Debug("开始下载 " + address);
    const auto request = self->www = engine::WebRequest::Get(address);
    request->SetBodyLimit(ComUtil::kPackagedFile.bytes);
    request->Send();
    while (!request->IsDone()) co_await engine::NextFrame();
    self->www = nullptr;

    if (request->Error().empty()) {
        if (!Guarded([&] { self->DecodeOnWorker(request->TakeBytes()); })) self->EndAttempt(false);
    } else {
        Log::Debug("下载文件失败 " + request->Error());
        self->EndAttempt(false);
    }
}

void DecompressionTask::DecodeOnWorker(std::string container) {
    const auto report = WhileAlive(this, [this](bool arrived) { EndAttempt(arrived); });
    LoomMain::RunAsync([container = std::move(container), path = ab->LocalPath(), report] {
        bool arrived = true;
        try {
            CompressHelper::DecompressBytesLZMA(container, path);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("--->>>解压|解压失败：{}\n{}", error.what(), path));
            arrived = false;
        }
        LoomMain::QueueOnMainThread([report, arrived] { report(arrived); });
    });
}

}  // namespace felt
