#include "presentation/CacheName.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/system/Application.h"
#include "engine/system/Prefs.h"

namespace felt {
namespace {

// Bundles; file lists and the other records of an update.
constexpr std::string_view kOwnEndings[] = {".bytes", ".txt"};

constexpr std::string_view kOwnNames[] = {
    engine::Prefs::kFileName, "log", "log.zip", "screenshot", "recording.dat", "download.dat",
};

// A phone's storage may ignore letter case, and dots and blanks at the end of a name.
bool IsOwnFile(std::string_view name) {
    const std::string lower = Text::ToLower(name.substr(0, name.find_last_not_of(". ") + 1));
    return std::ranges::any_of(kOwnEndings, [&](auto ending) { return lower.ends_with(ending); }) ||
           std::ranges::any_of(kOwnNames, [&](auto own) { return lower == own; });
}

}  // namespace

std::optional<std::string> CachePathFor(std::string_view name) {
    if (!Files::IsPlainName(name) || IsOwnFile(name)) return std::nullopt;
    return Files::PathInside(engine::Application::PersistentDataPath(), name);
}

std::optional<std::string> CachePathForUrl(std::string_view url) {
    return CachePathFor(url.substr(url.rfind('/') + 1));
}

}  // namespace felt
