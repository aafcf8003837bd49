#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"

namespace felt {

// Keys and values in their order: the entries of a script's table, or the fields of a form.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// The entries of a map, or of a list under the keys 1, 2, ...; nothing for none. Throws for anything else.
std::optional<TextPairs> EntriesOf(const Value& table);

void LogTableEntries(const TextPairs& entries);

}  // namespace felt
