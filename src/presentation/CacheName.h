#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace felt {

// Where a picture that something outside has named (a URL, a reply) may be kept: in the persistent data
// folder under that name. Nothing unless the name is plain and could not be one of the client's own files.
std::optional<std::string> CachePathFor(std::string_view name);

// The same for the last '/'-separated segment of a URL.
std::optional<std::string> CachePathForUrl(std::string_view url);

}  // namespace felt
