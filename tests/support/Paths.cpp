/*
 * Builds paths from the source and build folders fixed at compile time, and makes temporary
 * folders that live as long as their TempFolder.
 */
#include "support/Paths.h"

#include <filesystem>
#include <fstream>

#include "base/Error.h"
#include "base/Files.h"

namespace felt::test {

std::string SourcePath(const std::string& relative) {
    return FELT_SOURCE_DIR "/" + relative;
}

std::string ProgramPath(const std::string& name) {
    return FELT_BINARY_DIR "/bin/" + name;
}

std::string ScreenshotPath(const std::string& fileName) {
    return FELT_BINARY_DIR "/screenshots/" + fileName;
}

TempFolder::TempFolder()
    : mPath(std::filesystem::canonical(std::filesystem::temp_directory_path()) / "felt-XXXXXX") {
    // mkdtemp overwrites the six X in place, so mPath then names the folder that was made.
    if (!mkdtemp(mPath.data())) throw Error("cannot create {}", mPath);
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::string TempFolder::Write(const std::string& relative, std::string_view bytes) const {
    const std::string path = *this / relative;
    Files::CreateFolderFor(path);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace felt::test
