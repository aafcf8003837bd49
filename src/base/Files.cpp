#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

namespace felt::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftPrefix = ".draft-";
constexpr size_t kMaxNameLength = 255;

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    throw Error("cannot {} {}: {}", action, path, reason);
}

std::string DraftPathFor(const std::string& path) {
    static std::atomic<uint32_t> sSerial = 0;
    return fs::path(path).replace_filename(fmt::format("{}{}-{}", kDraftPrefix, getpid(), ++sSerial));
}

// A folder where a file belongs (left by a foreign writer) gives way to it, with all that it holds. Links
// inside are removed, never followed. Anything else at the path is replaced by the rename itself.
bool RemoveFolderAt(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) fs::remove_all(path, error);
    errno = EISDIR;  // the reason to give when the folder stays
    return !error && !fs::exists(fs::symlink_status(path, error));
}

}  // namespace

void SyncFolderOf(const std::string& path) {
    const int folder = open(fs::path(path).replace_filename(".").c_str(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

namespace {

// A NUL would end the path early, and name another file than the one asked for. `size` is the one stated.
int OpenToRead(const std::string& path, uint64_t& size) {
    if (path.find('\0') != std::string::npos) {
        throw Error("cannot read {}: the path holds a NUL",
                    Text::ReplaceAll(path, std::string(1, '\0'), "\\0"));
    }
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) Fail("read", path);
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        throw Error("cannot read {}: not a file", path);
    }
    size = static_cast<uint64_t>(status.st_size);
    return file;
}

// Hands the file to `take` a block at a time, until its end. The size it states is only a hint: a log grows
// meanwhile, and the kernel's files state none, or none that they keep to.
void ReadBlocks(const std::string& path, int file, const std::function<void(std::string_view)>& take) {
    char block[64 * 1024];
    for (;;) {
        const ssize_t count = read(file, block, sizeof block);
        if (count == 0) return;
        if (count > 0) take({block, static_cast<size_t>(count)});
        if (count < 0 && errno != EINTR) Fail("read", path);
    }
}

}  // namespace

std::string Read(const std::string& path) {
    uint64_t size = 0;
    const int file = OpenToRead(path, size);
    const ScopeExit closeFile([&] { close(file); });
    std::string bytes;
    bytes.reserve(static_cast<size_t>(size));
    ReadBlocks(path, file, [&bytes](std::string_view block) { bytes.append(block); });
    return bytes;
}

void Read(const std::string& path, uint64_t maxBytes, const std::function<void(std::string_view)>& piece) {
    uint64_t size = 0;
    const int file = OpenToRead(path, size);
    const ScopeExit closeFile([&] { close(file); });
    if (size > maxBytes) throw TooLarge("{} is larger than {} bytes", path, maxBytes);
    uint64_t total = 0;
    ReadBlocks(path, file, [&](std::string_view block) {
        if (block.size() > maxBytes - total) throw TooLarge("{} is larger than {} bytes", path, maxBytes);
        total += block.size();
        piece(block);
    });
}

void CreateFolderFor(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) throw Error("cannot create {}: {}", folder.string(), error.message());
}

Replacement::Replacement(std::string path) : mPath(std::move(path)), mDraftPath(DraftPathFor(mPath)) {
    CreateFolderFor(mPath);
    mDescriptor = open(mDraftPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (mDescriptor < 0) Fail("write", mPath);
}

Replacement::~Replacement() {
    close(mDescriptor);
    if (!mDraftPath.empty()) unlink(mDraftPath.c_str());
}

void Replacement::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(mDescriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", mPath);
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
}

void Replacement::Commit(FolderSync folderSync) {
    const auto moveIn = [this] { return rename(mDraftPath.c_str(), mPath.c_str()) == 0; };
    if (fsync(mDescriptor) != 0) Fail("write", mPath);
    if (!moveIn() && !(errno == EISDIR && RemoveFolderAt(mPath) && moveIn())) Fail("write", mPath);
    mDraftPath.clear();
    if (folderSync == FolderSync::Now) SyncFolderOf(mPath);
}

void Replace(const std::string& path, std::string_view bytes, FolderSync folderSync) {
    Replacement file(path);
    file.Write(bytes);
    file.Commit(folderSync);
}

void RemoveDrafts(const std::string& folder) {
    std::error_code error;
    std::vector<fs::path> drafts;
    const auto options = fs::directory_options::skip_permission_denied;
    for (auto entry = fs::recursive_directory_iterator(folder, options, error);
         !error && entry != fs::end(entry); entry.increment(error)) {
        if (entry->path().filename().string().starts_with(kDraftPrefix)) drafts.push_back(entry->path());
    }
    for (const fs::path& draft : drafts) fs::remove(draft, error);
}

bool IsPlainName(std::string_view name) {
    const auto isForbidden = [](uint8_t c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name.size() <= kMaxNameLength && name != "." && name != ".." &&
           !name.starts_with(kDraftPrefix) && std::none_of(name.begin(), name.end(), isForbidden);
}

std::string PathInside(const std::string& folder, std::string_view name) {
    if (!IsPlainName(name)) throw Error("\"{}\" is not a plain file name", name);
    return fmt::format("{}/{}", folder, name);
}

std::string FileName(std::string_view path) {
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

std::string Stem(std::string_view path) {
    const std::string name = FileName(path);
    return name.substr(0, name.rfind('.'));
}

std::string Extension(std::string_view path) {
    return FileName(path).substr(Stem(path).size());
}

}  // namespace felt::Files
