#pragma once

#include <string>
#include <vector>

#include "core/task/ABInfo.h"

// A note, in the persistent data folder, of the bundles whose content may not be what the device's file
// list says. A bundle and the list cannot be replaced in one step, so a name goes in here before either
// changes and leaves when they agree again; whatever a killed run left is settled by the next one.
// The note exists only while it names something. Main thread only; a failure to write it is logged.
namespace felt::DoubtfulFiles {

void Add(const std::string& fileName);
void Remove(const std::string& fileName);

// Child games keep their own record.
void AddCarried(const ABInfo::List& entries);

// Those of `entries` that are noted and indeed differ from their files. All other names leave the note.
ABInfo::List Settle(const ABInfo::List& entries);

// Names whose bundles agree with the saved list again, after many downloads in a row. They leave the note in
// a few writes rather than one each, since a name that stays only costs a later start the check of its file.
class Settled {
public:
    // `noted` is how many names the downloads began with.
    explicit Settled(size_t noted) : mNoted(noted) {}

    // Call once the list that names the file's new entry has been saved.
    void Add(std::string fileName);
    void Flush();

private:
    std::vector<std::string> mNames;
    size_t mNoted;
};

}  // namespace felt::DoubtfulFiles
