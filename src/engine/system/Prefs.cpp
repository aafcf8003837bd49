/*
 * Keeps the preferences in memory and touches the disk only in Load and Save. Load comes first,
 * since it sets the path that Save writes to. The setters and DeleteKey raise a flag when
 * something changes, and a successful save lowers it.
 */
#include "engine/system/Prefs.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/LogStream.h"

namespace felt::engine::Prefs {
namespace {

using Store = std::map<std::string, Value>;

std::string sPath;
Store sStore;
bool sChanged = false;

template <class T>
T GetOr(const std::string& key, const T& fallback) {
    const auto found = sStore.find(key);
    // The conversion writes into a copy, so one that fails part way cannot spoil the fallback.
    T value = fallback;
    try {
        if (found != sStore.end()) Json::FromValue(found->second, value);
    } catch (const Error&) {
        return fallback;
    }
    return value;
}

void Set(const std::string& key, Value value) {
    Value& stored = sStore[key];
    // Setting the value that is already there causes no write. The comparison has to come before
    // the move.
    sChanged |= stored != value;
    stored = std::move(value);
}

}  // namespace

void Load(const std::string& path) {
    sPath = path;
    // Cleared first, so that a failed read leaves nothing of an earlier file.
    sStore.clear();
    sChanged = false;
    try {
        if (Files::IsFile(path)) sStore = Json::ReadRecord<Store>(Files::Read(path));
    } catch (const Error& error) {
        LogStream::Error(fmt::format("The preferences in {} are ignored: {}", path, error.what()));
    }
}

void Save() {
    if (sChanged) sChanged = !Guarded([] { Files::Replace(sPath, Json::WriteRecord(sStore)); });
}

bool HasKey(const std::string& key) {
    return sStore.contains(key);
}

void DeleteKey(const std::string& key) {
    sChanged |= sStore.erase(key) > 0;
}

int32_t GetInt(const std::string& key, int32_t fallback) {
    return GetOr(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return GetOr(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return GetOr(key, fallback);
}

void SetInt(const std::string& key, int32_t value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

}  // namespace felt::engine::Prefs
