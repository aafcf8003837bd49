#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Value.h"

// The keys, ids and addresses that belong to a build, by class and then field:
// `{"Net": {"port": 5522}}`. Read once at start, so any thread may ask.
namespace felt::engine::Settings {

// A missing file leaves no settings; one that does not read is an error.
void Load(const std::string& path);

// None when the setting is absent.
const Value& Get(std::string_view owner, std::string_view field);

// These throw, naming the setting, when it is of another kind.
std::string GetText(std::string_view owner, std::string_view field, std::string fallback = {});
int32_t GetInt(std::string_view owner, std::string_view field, int32_t fallback = 0);

}  // namespace felt::engine::Settings
