/*
 * Finds a resource by walking the real folders, then decodes the first match of the wanted type.
 * LoadFile remembers decoded assets by file, weakly, so repeated requests share one object as long
 * as something holds it.
 */
#include "engine/assets/BuiltIn.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "base/Files.h"
#include "base/LogStream.h"
#include "base/Text.h"
#include "engine/system/Application.h"

namespace felt::engine::BuiltIn {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::weak_ptr<Asset>> sLoaded;

// Goes down by the names that are really there, so no path can lead outside the folder.
void FindFiles(const fs::path& folder, std::string_view lowerPath, std::vector<std::string>& found) {
    // For "ui/button", the folder called ui is entered and searched for files with the stem
    // button.
    const size_t slash = lowerPath.find('/');
    // A folder that cannot be opened gives no entries instead of an exception.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = Text::ToLower(entry.path().filename().string());
        if (slash == std::string_view::npos) {
            if (entry.is_regular_file(ignored) && Files::Stem(name) == lowerPath) {
                found.push_back(entry.path());
            }
        } else if (name == lowerPath.substr(0, slash)) {
            FindFiles(entry.path(), lowerPath.substr(slash + 1), found);
        }
    }
}

std::shared_ptr<Asset> LoadFile(const std::string& file) {
    auto asset = sLoaded[file].lock();
    if (Exists(asset)) return asset;
    if (!Guarded([&] { asset = Assets::Decode(file, Files::Read(file)); })) return nullptr;
    sLoaded[file] = asset;
    return asset;
}

}  // namespace

std::shared_ptr<Asset> Load(const std::string& path, AssetType type) {
    std::vector<std::string> files;
    FindFiles(Application::BuiltInPath(), Text::ToLower(path.starts_with('/') ? path.substr(1) : path),
              files);
    // The order of a directory listing is unspecified; sorting makes the same file win each time,
    // as a.json before a.png.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        // The first file of the type decides: if it is malformed, no other is tried.
        if (Assets::IsOfType(file, type)) return LoadFile(file);
    }
    return nullptr;
}

std::shared_ptr<TextAsset> LoadText(const std::string& path) {
    // The cast holds because files of type Text are decoded by DecodeText alone.
    return std::static_pointer_cast<TextAsset>(Load(path, AssetType::Text));
}

}  // namespace felt::engine::BuiltIn
