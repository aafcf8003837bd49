#include "net/PutLogToSvr.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/Bytes.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/LoomMain.h"
#include "core/log/FileLog.h"
#include "core/log/Log.h"
#include "core/log/LoggerManager.h"
#include "engine/web/WebRequest.h"
#include "net/SignUtil.h"
#include "net/WebUtil.h"

namespace felt::LogFrame::PutLogToSvr {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kDeflateLevel = 6;

// Files of different folders may share a name, which entries cannot.
std::string FreeName(const std::string& fileName, const std::vector<ZipEntry>& entries) {
    std::string name = fileName;
    const auto hasName = [&name](const ZipEntry& entry) { return entry.name == name; };
    for (int copy = 2; std::any_of(entries.begin(), entries.end(), hasName); ++copy) {
        name = fmt::format("{}_{}", copy, fileName);
    }
    return name;
}

}  // namespace

void PutFileLogThread(const std::string& filePath, const std::string& userId, const std::string& version,
                      const std::string& url) {
    ZipLog(filePath, [userId, version, url](const std::string& archive, bool success) {
        LogStream::Message(fmt::format("--->>>to zip callback = {}", Text::FromBool(success)));
        if (!success) return LogStream::Message("--->>>to zip failed");
        LogStream::Message("--->>>to zip success");
        if (auto* host = LoggerManager::Instance()) {
            host->StartRoutine(startUpload(archive, userId, version, url));
        }
    });
}

void ZipLog(const std::string& filePath, ZipCallback cb) {
    LoomMain::RunAsync([folder = fs::path(filePath).parent_path().string(), cb = std::move(cb)]() mutable {
        const std::string archive = folder + ".zip";
        std::string error;
        const bool success = FileToZip(folder, archive, error);
        if (cb) LoomMain::QueueOnMainThread([cb = std::move(cb), archive, success] { cb(archive, success); });
    });
}

bool FileToZip(const std::string& fileName, const std::string& zipName, std::string& error) {
    try {
        FileLog::FlushWriterStream();
        std::vector<ZipEntry> entries;
        zip(fileName, entries);
        Files::Replace(zipName, WriteZip(entries, kDeflateLevel, DateTime::Now()));
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        Log::Error("--->>>to zip error:" + error);
        return false;
    }
}

void zip(const std::string& fileName, std::vector<ZipEntry>& stream) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fileName)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    for (const fs::path& file : files) {
        stream.push_back({FreeName(file.filename(), stream), Files::Read(file)});
    }
}

Routine startUpload(std::string zipFile, std::string userId, std::string version, std::string url) {
    // The digest is that of these bytes, not of the file, which another upload may replace at any moment.
    std::string bytes = Files::Read(zipFile);
    const std::string md5 = Digest::Md5(bytes);
    Log::Debug("--->>>to zip startUpload|zipFile url=" + url);
    Log::LogFormat("--->>>to zip startUpload|zipFile={} userId={} version={} bs len={} md5={}", zipFile,
                   userId, version, bytes.size(), md5);

    const auto form = std::make_shared<WebForm>();
    form->AddField("uid", userId);
    form->AddField("version", version);
    form->AddField("md5", md5);
    form->AddBinaryData("zip_file", std::move(bytes), fmt::format("{}_{}_{}.zip", userId, version, md5));
    const auto request = WebRequest::Post(url, *ComUtil::SignForm(form));
    request->SetBodyLimit(ComUtil::kUploadAnswer.bytes);
    co_await request->SendAndWait();
    if (request->Error().empty()) Log::Debug("--->>>to zip upload success:" + request->Text());
}

Routine PutFileLog(std::string filePath, std::string userId, std::string url, int32_t channel) {
    WebForm form;
    form.AddField("channel", std::to_string(channel));
    form.AddBinaryData("logfile", Files::Read(filePath), userId + ".zip");
    const auto request = WebRequest::Post(url, form);
    request->SetBodyLimit(ComUtil::kUploadAnswer.bytes);
    co_await request->SendAndWait();
    if (request->Error().empty()) {
        Log::Debug("GLIMTEST 上传成功");
        Log::Debug("GLIMTEST" + request->Text());
    } else {
        Log::Error("GLIMTEST 上传失败 Error = " + request->Error() + " Url = " + url);
    }
}

std::string Compress(const std::string& fileName) {
    return Bytes::Deflate(Files::Read(fileName), Bytes::Framing::Gzip);
}

}  // namespace felt::LogFrame::PutLogToSvr
