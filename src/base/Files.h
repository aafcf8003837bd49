#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Error.h"

// The few ways in which Felt touches files. Failures are exceptions that name the path. Any thread.
namespace felt::Files {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

// The whole of a regular file. A path that holds a NUL names none.
std::string Read(const std::string& path);

// What the Read below throws for a file that passes its bound.
class TooLarge : public Error {
public:
    using Error::Error;
};

// The same, handed to `piece` as it is read. A file that states a size above `maxBytes` is refused before
// any piece, and one that passes it while it is read, whatever size it stated, as soon as it does.
void Read(const std::string& path, uint64_t maxBytes, const std::function<void(std::string_view)>& piece);

// Makes the folder part of a path, with its parents; nothing when there is no folder part.
void CreateFolderFor(const std::string& path);

// When a replacement outlasts a power cut: with the commit, or with the folder's next sync. The second is for
// a file that is replaced again and again, where each one's own folder sync would be the costly half.
enum class FolderSync { Now, Later };

// Makes what was renamed in the folder of `path` last through a power cut. Not every file system can, so a
// failure is not one.
void SyncFolderOf(const std::string& path);

// Replaces a file so that a crash at any moment leaves either the old one or the whole new one: the
// bytes go to a file beside it, which `Commit` syncs and renames. Without a commit nothing changes.
class Replacement {
public:
    // Makes the folder when it is missing.
    explicit Replacement(std::string path);
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement();

    void Write(std::string_view bytes);
    // Whatever stands at the path goes: a file, a link (never what it points to) or a folder.
    void Commit(FolderSync folderSync = FolderSync::Now);

private:
    std::string mPath;
    std::string mDraftPath;
    int mDescriptor = -1;
};

// A Replacement in one step.
void Replace(const std::string& path, std::string_view bytes, FolderSync folderSync = FolderSync::Now);

// Deletes what replacements left in and below `folder` when their process was killed. For the start of a
// run. Links to folders are not followed.
void RemoveDrafts(const std::string& folder);

// True for a name that can only mean one file directly inside a folder.
bool IsPlainName(std::string_view name);

// The one way in which a name from outside becomes a path. Throws unless the name is plain.
std::string PathInside(const std::string& folder, std::string_view name);

// "a/b.c" has the file name "b.c", the stem "b" and the extension ".c".
std::string FileName(std::string_view path);
std::string Stem(std::string_view path);
std::string Extension(std::string_view path);

}  // namespace felt::Files
