/*
 * Holds the settings of a build as one value, looked up by owner and then by field. The typed
 * getters share one template, which converts what Get finds over the fallback.
 */
#include "engine/system/Settings.h"

#include "base/Files.h"
#include "base/Json.h"

namespace felt::engine::Settings {
namespace {

Value sSettings;

template <class T>
T GetOr(std::string_view owner, std::string_view field, T value) {
    try {
        Json::FromValue(Get(owner, field), value);
        return value;
    } catch (const Error& error) {
        // Thrown again so that the message begins with the name, as in `the setting Net.port:
        // ...`.
        throw Error("the setting {}.{}: {}", owner, field, error.what());
    }
}

}  // namespace

void Load(const std::string& path) {
    try {
        // A read that throws skips the assignment, so earlier settings stay.
        sSettings = Files::IsFile(path) ? Json::ReadRecord<Value>(Files::Read(path)) : Value();
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

const Value& Get(std::string_view owner, std::string_view field) {
    return sSettings[owner][field];
}

std::string GetText(std::string_view owner, std::string_view field, std::string fallback) {
    return GetOr(owner, field, std::move(fallback));
}

int32_t GetInt(std::string_view owner, std::string_view field, int32_t fallback) {
    return GetOr(owner, field, fallback);
}

}  // namespace felt::engine::Settings
