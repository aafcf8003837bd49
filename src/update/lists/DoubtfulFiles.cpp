/*
 * Keeps a text file with one bundle name per line. Each change reads the whole note, alters the
 * set and writes it back, so there is no copy in memory to fall out of step with the file.
 * `Settle` hashes the noted bundles to see which still differ, and `Settled` gathers names so that
 * a long run of downloads does not rewrite the note for each.
 */
#include "update/lists/DoubtfulFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/LogStream.h"
#include "base/Text.h"
#include "engine/system/Application.h"

namespace felt::DoubtfulFiles {
namespace {

using Names = std::set<std::string>;

// Below this many, settled names wait for the end of the downloads.
constexpr size_t kFewestForAWrite = 64;

std::string NotePath() {
    return engine::Application::PersistentDataPath() + "/doubtful.txt";
}

Names Read() {
    Names names;
    if (!Files::IsFile(NotePath())) return names;
    Guarded([&] {
        for (std::string& line : Text::Split(Files::Read(NotePath()), '\n')) names.insert(std::move(line));
    });
    // The newline after the last name can leave an empty piece, which is no name.
    names.erase("");
    return names;
}

void Write(const Names& names) {
    const Names held = Read();
    if (names == held) return;
    // A name may leave only once the saves that settled it are durable, and they were renames in this folder.
    if (!std::ranges::includes(names, held)) Files::SyncFolderOf(NotePath());
    std::string text;
    for (const std::string& name : names) text += name + '\n';
    Guarded([&] {
        if (text.empty()) {
            std::filesystem::remove(NotePath());
        } else {
            Files::Replace(NotePath(), text);
        }
    });
}

// A file that is absent or cannot be read counts as not matching, so its name stays noted.
bool MatchesItsFile(const ABInfo& entry) {
    std::string digest;
    return entry.IsOnDevice() && Guarded([&] { digest = Digest::Sha1(Files::Read(entry.LocalPath())); }) &&
           digest == Text::ToLower(entry.sha1);
}

}  // namespace

void Add(const std::string& fileName) {
    Names names = Read();
    names.insert(fileName);
    Write(names);
}

void Remove(const std::string& fileName) {
    Names names = Read();
    names.erase(fileName);
    Write(names);
}

void AddCarried(const ABInfo::List& entries) {
    Names names = Read();
    for (const auto& entry : entries) {
        if (entry->isCarry) names.insert(entry->fileName);
    }
    Write(names);
}

ABInfo::List Settle(const ABInfo::List& entries) {
    const Names noted = Read();
    Names remaining;
    ABInfo::List differing;
    for (const auto& entry : entries) {
        // Only noted bundles are hashed, which spares a start from reading the rest.
        if (!noted.contains(entry->fileName) || MatchesItsFile(*entry)) continue;
        remaining.insert(entry->fileName);
        differing.push_back(entry);
    }
    // `remaining` was built from `entries` alone, so a noted name that they lack is dropped here
    // too.
    Write(remaining);
    return differing;
}

// With 1000 names noted, writes come after 500, 250 and 125 more names, then after 64. The last 61
// stay below the limit and wait for the caller's `Flush`.
void Settled::Add(std::string fileName) {
    mNames.push_back(std::move(fileName));
    // Each write halves what is left, so all of them together write the note about twice.
    if (mNames.size() >= std::max(kFewestForAWrite, mNoted / 2)) Flush();
}

void Settled::Flush() {
    if (mNames.empty()) return;
    Names names = Read();
    for (const std::string& name : mNames) names.erase(name);
    Write(names);
    // The smaller of the two is taken because the count is unsigned and would wrap if more names
    // were settled than noted.
    mNoted -= std::min(mNoted, mNames.size());
    mNames.clear();
}

}  // namespace felt::DoubtfulFiles
