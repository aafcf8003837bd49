#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Zip.h"
#include "engine/frame/Routine.h"

// Sends the log files to the web API as one ZIP archive, "Log.zip" beside their folder. Nothing is retried,
// and uploads may overlap. Main thread only, except where noted.
namespace felt::LogFrame::PutLogToSvr {

using ZipCallback = std::function<void(const std::string& archive, bool success)>;

// Zips the folder of `filePath` and posts the archive to `url`.
void PutFileLogThread(const std::string& filePath, const std::string& userId, const std::string& version,
                      const std::string& url);

// Zips the folder of `filePath` on a worker. `cb`, which may be null, runs on the main thread.
void ZipLog(const std::string& filePath, ZipCallback cb);

// Replaces the archive `zipName` with one of the folder `fileName`, or logs why not. Any thread.
bool FileToZip(const std::string& fileName, const std::string& zipName, std::string& error);

// Adds every file in and below the folder `fileName` under its bare name. Any thread.
void zip(const std::string& fileName, std::vector<engine::ZipEntry>& stream);

// Posts an archive as a signed form. A failed post goes unreported.
engine::Routine startUpload(std::string zipFile, std::string userId, std::string version, std::string url);

// The unsigned upload that older servers take.
engine::Routine PutFileLog(std::string filePath, std::string userId, std::string url, int32_t channel);

// A file's bytes as gzip. Any thread.
std::string Compress(const std::string& fileName);

}  // namespace felt::LogFrame::PutLogToSvr
