#include "base/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/LogStream.h"

namespace felt::FileUtils {
namespace {

namespace fs = std::filesystem;

std::string sEncodingKey;

void XorWithKey(std::string& bytes) {
    if (sEncodingKey.empty()) throw Error("the setting FileUtils.key is missing");
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= sEncodingKey[i % sEncodingKey.size()];
}

void SwapPairs(std::string& bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
}

// Listed before anything is changed, since a folder that changes under its iterator lists anything.
std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    std::sort(entries.begin(), entries.end());
    return entries;
}

void DeleteAndPrint(const fs::path& folder) {
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : EntriesOf(folder)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            DeleteAndPrint(entry);
        } else {
            fs::remove(entry);
            fmt::print("{}\n", entry.path().string());
        }
    }
    fs::remove(folder);
}

void CopyFolder(const fs::path& source, const fs::path& target) {
    const auto entries = EntriesOf(source);
    fs::create_directories(target);
    for (const auto& entry : entries) {
        if (entry.is_directory()) {
            CopyFolder(entry, target / entry.path().filename());
        } else if (Files::Extension(entry.path().string()) != ".meta") {
            fs::copy_file(entry, target / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

std::string GetMd5HashFromFile(const std::string& fileName) {
    try {
        return Files::IsFile(fileName) ? Digest::Md5(Files::Read(fileName)) : "";
    } catch (const std::exception& error) {
        LogStream::Error(std::string("GetMd5HashFromFile fail,error: ") + error.what());
        return "";
    }
}

void SetEncodingKey(std::string key) {
    sEncodingKey = std::move(key);
}

std::string& encodeLuaFile(std::string& bs) {
    XorWithKey(bs);
    SwapPairs(bs);
    return bs;
}

std::string& decodeLuaFile(std::string& bs) {
    SwapPairs(bs);
    XorWithKey(bs);
    return bs;
}

bool writeString(const std::string& filepath, std::string_view data) {
    return writeFileWithCode(filepath, data, nullptr);
}

bool writeFileWithCode(const std::string& filepath, std::string_view data, Encoding code) {
    return code ? writeBytes(filepath, code(data)) : writeBytes(filepath, data);
}

bool writeBytes(const std::string& filePath, std::string_view bytes) {
    try {
        Files::Replace(filePath, bytes);
        return true;
    } catch (const std::exception&) {
        LogStream::Error("writeFIle fail. " + filePath);
        throw;
    }
}

bool writeFileStream(const std::string& path, const std::vector<std::string>& dataes) {
    Files::CreateFolderFor(path);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    for (const std::string& data : dataes) Write(file, data);
    if (!file.flush()) throw Error("cannot write {}", path);
    return true;
}

bool writeFileStream(const std::string& dir, const std::string& filename,
                     const std::vector<std::string>& dataes) {
    return writeFileStream(pathCombine(dir, filename), dataes);
}

void Write(std::ostream& fs, std::string_view data) {
    if (!(fs << data)) throw Error("cannot write to the stream");
}

void createDirectory(const std::string& path) {
    fs::create_directories(path);
}

bool removeFile(const std::string& file) {
    return Files::IsFile(file) && fs::remove(file);
}

bool removeDirectory(const std::string& dir) {
    return Files::IsFolder(dir) && fs::remove_all(dir) > 0;
}

void DeleteDir(const std::string& file) {
    try {
        DeleteAndPrint(file);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
}

void clearPath(const std::string& path) {
    if (!Files::IsFolder(path)) return;
    for (const auto& entry : EntriesOf(path)) fs::remove_all(entry);
}

std::optional<std::vector<std::string>> GetDirectoryInPath(const std::string& path) {
    if (!Files::IsFolder(path)) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : EntriesOf(path)) {
        if (entry.is_directory()) names.push_back(entry.path().filename());
    }
    return names;
}

void fixedPath(std::string& path) {
    std::replace(path.begin(), path.end(), '\\', '/');
}

std::string pathCombine(std::string path1, std::string path2) {
    fixedPath(path1);
    fixedPath(path2);
    return path1 + (path1.ends_with('/') ? "" : "/") + path2;
}

void CopyAllFile(const std::string& sourcePath, const std::string& targetPath) {
    try {
        CopyFolder(sourcePath, targetPath);
    } catch (const std::exception&) {
        LogStream::Error("Error!! copy files from " + sourcePath + " to " + targetPath);
        throw;
    }
}

}  // namespace felt::FileUtils
