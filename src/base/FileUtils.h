#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file and folder operations. Failures are exceptions, except where noted. Any thread.
namespace felt::FileUtils {

// Lower-case hexadecimal; empty for a missing file and, with an error line, for one that does not read.
std::string GetMd5HashFromFile(const std::string& fileName);

// The key of the two operations below, a setting of the build. Set it before any thread uses them.
void SetEncodingKey(std::string key);

// A light scrambling in place and its inverse. Both throw when there is no key.
std::string& encodeLuaFile(std::string& bs);
std::string& decodeLuaFile(std::string& bs);

// Turns UTF-8 text into the bytes of some encoding; null leaves it as it is.
using Encoding = std::string (*)(std::string_view text);

// These replace the file, making its folder when it is missing.
bool writeString(const std::string& filepath, std::string_view data);
bool writeFileWithCode(const std::string& filepath, std::string_view data, Encoding code);
bool writeBytes(const std::string& filePath, std::string_view bytes);

// These append to it.
bool writeFileStream(const std::string& path, const std::vector<std::string>& dataes);
bool writeFileStream(const std::string& dir, const std::string& filename,
                     const std::vector<std::string>& dataes);
void Write(std::ostream& fs, std::string_view data);

void createDirectory(const std::string& path);

// False when there is nothing to remove.
bool removeFile(const std::string& file);
bool removeDirectory(const std::string& dir);

// Deletes a folder, printing each file's path; a failure is printed and ends it.
void DeleteDir(const std::string& file);

// Empties a folder.
void clearPath(const std::string& path);

// The sorted names of the folders directly inside; nothing when `path` is no folder.
std::optional<std::vector<std::string>> GetDirectoryInPath(const std::string& path);

// Backslashes become slashes.
void fixedPath(std::string& path);
std::string pathCombine(std::string path1, std::string path2);

// Copies a folder's content, except ".meta" files, over whatever the target holds.
void CopyAllFile(const std::string& sourcePath, const std::string& targetPath);

}  // namespace felt::FileUtils
