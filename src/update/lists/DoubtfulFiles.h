#pragma once

#include <string>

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

}  // namespace felt::DoubtfulFiles
