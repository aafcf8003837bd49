#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The ring of log files in the folder "Log" of the persistent data folder. A failure to write is
// swallowed, since there is nowhere to report it. Any thread.
namespace felt::LogFrame::FileLog {

constexpr int64_t MaxLength = 1024 * 1024;
constexpr int MaxLogFileNum = 5;
constexpr const char* BaseName = "log_";

// Writes every line scrambled and as hexadecimal.
inline std::atomic<bool> IsEnCry = false;

// CreateFile, then GetCurrentFilePath. Lines that come before this are dropped.
void Init();

// Makes the files of the ring that are missing.
void CreateFile();

// Goes on with the first file of the ring that has room, or with the first of all when none has.
void GetCurrentFilePath();

// Moves the ring's index on by one, and returns the path there.
std::string GetNextFilePath();

// Empty before Init.
std::vector<std::string> logFilePaths();

// Makes the folder when it is missing.
std::string GetLogPath(const std::string& logName);

// Appends one line, buffered. A file that has grown beyond MaxLength is left for the next one, emptied.
void WriteFile(const std::string& fileContext);

// The two lines that begin each file.
std::string OutputSystemInfo();

std::string EncryLogToStr(std::string data);
std::string Byte2hexStr(std::string_view bytes);

// Both bring the buffer to disk and close the file. After the first the next line opens it again; after
// the second, nothing more is written.
void FlushWriterStream();
void FlushAndCloseLogWriter();

// For an end that cannot wait for the thread that is writing: appends `lastLine` and brings the buffer to
// disk, unless another thread keeps the log for longer than `patience`. False when it did not.
bool FlushWithin(std::chrono::milliseconds patience, const std::string& lastLine);

}  // namespace felt::LogFrame::FileLog
