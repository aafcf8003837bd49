#pragma once

#include <string>

namespace felt::pack {

// Turns the content folder `source` into an app and a release under `out`: see docs/formats.md. The same
// source gives the same bytes. Other versions in the storage root stay. A fault in the source is an
// exception that names the file, and `out` is then untouched.
void Pack(const std::string& source, const std::string& out);

}  // namespace felt::pack
