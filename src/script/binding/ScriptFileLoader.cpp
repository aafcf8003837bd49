/*
 * Tries the folders in their order for each read, so a loader without folders finds nothing.
 */
#include "script/binding/ScriptFileLoader.h"

#include "base/Files.h"

namespace felt::script {

ScriptFileLoader::ScriptFileLoader(std::vector<std::string> folders) : mFolders(std::move(folders)) {
    sInstance = this;
}

ScriptFileLoader::~ScriptFileLoader() {
    // A later loader may hold the slot by now, and must keep it.
    if (sInstance == this) sInstance = nullptr;
}

std::optional<std::string> ScriptFileLoader::ReadFile(const std::string& fileName) {
    for (const std::string& folder : mFolders) {
        const std::string path = folder + "/" + fileName;
        if (Files::IsFile(path)) return Files::Read(path);
    }
    return std::nullopt;
}

}  // namespace felt::script
