#pragma once

#include <cstdint>
#include <string>

// The player's key/value preferences: a flat JSON object in the persistent data folder.
// Main thread only.
namespace felt::engine::Prefs {

constexpr const char* kFileName = "prefs.json";

// A file that does not read is logged and counts as empty.
void Load(const std::string& path);

// Writes the changes, if any; the engine also does at a pause and at quit. A failure is logged, and the
// changes wait for the next save.
void Save();

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

// The fallback also stands in for a value of another kind.
int32_t GetInt(const std::string& key, int32_t fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int32_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

}  // namespace felt::engine::Prefs
