/*
 * Writes log lines to a ring of files, moving on when the current one has grown past MaxLength.
 * Init prepares the paths and picks a file; WriteFile opens it on demand and appends. The shared
 * state is used under one recursive lock, since the functions here call each other while holding
 * it. After FlushAndCloseLogWriter lines are dropped until GetCurrentFilePath picks a file again.
 */
#include "core/log/FileLog.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/FileUtils.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"

namespace felt::LogFrame::FileLog {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The log stream holds its own lock when it calls in here, so nothing may log while holding this one.
std::recursive_timed_mutex LogWriteLock;
std::vector<std::string> sPaths;
std::string CurrentFilePath;  // empty while lines are dropped
size_t CurrentFileIndex = 0;
std::ofstream opensw;
int64_t sLength = 0;  // of the open file, with what is still buffered

int64_t LengthOf(const std::string& path) {
    // With an error code the call does not throw, and a file that cannot be measured counts as
    // empty.
    std::error_code missing;
    const auto length = std::filesystem::file_size(path, missing);
    return missing ? 0 : static_cast<int64_t>(length);
}

void Append(std::string_view bytes) {
    opensw << bytes;
    // Counted by hand, because the size on disk lags behind the buffer.
    sLength += static_cast<int64_t>(bytes.size());
}

void Open(std::ios::openmode mode) {
    // Opening a stream that is already open fails, so it is closed first.
    FlushWriterStream();
    opensw.open(CurrentFilePath, std::ios::binary | mode);
    sLength = LengthOf(CurrentFilePath);
    // A file that already has content is continued; only a new or truncated one gets the mark and
    // the system line.
    if (sLength > 0) return;
    Append(kByteOrderMark);
    Append(EncryLogToStr(OutputSystemInfo()) + "\n");
}

}  // namespace

void Init() {
    // Must come first, as choosing a file needs the paths it sets.
    CreateFile();
    GetCurrentFilePath();
}

void CreateFile() {
    std::vector<std::string> paths;
    for (int i = 0; i < MaxLogFileNum; ++i) {
        const std::string& path = paths.emplace_back(GetLogPath(BaseName + std::to_string(i)));
        try {
            // Existing files are left alone, which keeps the lines of earlier runs.
            if (!Files::IsFile(path)) FileUtils::writeFileStream(path, {});
        } catch (const std::exception& error) {
            Log::Error(std::string("生成日志文件错误：") + error.what());
        }
    }
    // Taken only now, because the error branch above logs and must not do so under this lock.
    const std::lock_guard lock(LogWriteLock);
    sPaths = std::move(paths);
}

void GetCurrentFilePath() {
    const std::lock_guard lock(LogWriteLock);
    // Also keeps the modulo below from dividing by zero.
    if (sPaths.empty()) return;
    FlushWriterStream();
    const auto hasRoom = [](const std::string& path) { return LengthOf(path) < MaxLength; };
    // When no file has room the search ends at the size, which wraps to the first file: with 3
    // paths, 3 % 3 is 0.
    CurrentFileIndex = (std::find_if(sPaths.begin(), sPaths.end(), hasRoom) - sPaths.begin()) % sPaths.size();
    CurrentFilePath = sPaths[CurrentFileIndex];
}

std::string GetNextFilePath() {
    const std::lock_guard lock(LogWriteLock);
    // Wraps after the last file; WriteFile truncates the file it gets from here, so the lines in
    // it are given up.
    CurrentFileIndex = (CurrentFileIndex + 1) % MaxLogFileNum;
    return sPaths.at(CurrentFileIndex);
}

std::vector<std::string> logFilePaths() {
    const std::lock_guard lock(LogWriteLock);
    return sPaths;
}

std::string GetLogPath(const std::string& logName) {
    const std::string folder = AppConst::AppExternalDataPath() + "/Log";
    std::error_code reportedWithTheFile;
    std::filesystem::create_directories(folder, reportedWithTheFile);
    return folder + "/" + logName;
}

void WriteFile(const std::string& fileContext) {
    const std::lock_guard lock(LogWriteLock);
    if (CurrentFilePath.empty()) return;
    try {
        // Also reopens after a flush closed the file or a write failed; appending keeps what is
        // there.
        if (!opensw.is_open() || !opensw) Open(std::ios::app);
        // Tested before the append, so a line is never split and a file may exceed MaxLength by
        // the line that crossed it.
        if (sLength > MaxLength) {
            CurrentFilePath = GetNextFilePath();
            Open(std::ios::trunc);
        }
        Append(EncryLogToStr(fileContext) + "\n");
    } catch (const std::exception&) {
        // The line is lost.
    }
}

std::string OutputSystemInfo() {
    namespace Device = engine::Device;
    const Device::GraphicsInfo& graphics = Device::Graphics();
    return fmt::format(
        "logger Start, time: {}, version: {}.\n"
        "{} deviceModel：{} processorType：{} {} memorySize:{} Graphics: {} vendor: {} memorySize: {} {}",
        DateTime::Now().ToString(), engine::Application::Version(), Device::OperatingSystem(),
        Device::Model(), Device::ProcessorType(), Device::ProcessorCount(), Device::MemoryMegabytes(),
        graphics.name, graphics.vendor, graphics.memoryMegabytes, graphics.version);
}

std::string EncryLogToStr(std::string data) {
    // Hexadecimal keeps line breaks out of the encoded bytes, so a line break still ends each
    // entry.
    return IsEnCry ? Byte2hexStr(FileUtils::encodeLuaFile(data)) : data;
}

std::string Byte2hexStr(std::string_view bytes) {
    return Text::ToUpper(Bytes::ToHex(bytes));
}

void FlushWriterStream() {
    const std::lock_guard lock(LogWriteLock);
    if (opensw.is_open()) opensw.close();
}

void FlushAndCloseLogWriter() {
    const std::lock_guard lock(LogWriteLock);
    FlushWriterStream();
    // The empty path makes WriteFile return early; closing alone would let the next line reopen
    // the file.
    CurrentFilePath.clear();
}

bool FlushWithin(std::chrono::milliseconds patience, const std::string& lastLine) {
    // Waits for a limited time, so a thread that keeps the lock cannot hold the caller up for
    // good.
    const std::unique_lock lock(LogWriteLock, patience);
    if (!lock) return false;
    WriteFile(lastLine);
    // Pushes out the buffer but leaves the file open for further lines.
    opensw.flush();
    return true;
}

}  // namespace felt::LogFrame::FileLog
