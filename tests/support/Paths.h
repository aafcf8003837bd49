#pragma once

#include <string>
#include <string_view>

namespace felt::test {

// A path in the checkout, such as "content" or "tests/script/Events.lua".
std::string SourcePath(const std::string& relative);

// One of the built programs.
std::string ProgramPath(const std::string& name);

// Where a test leaves a picture for a person to look at: screenshots/ in the build folder.
std::string ScreenshotPath(const std::string& fileName);

// A new empty folder, deleted with all that is in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return mPath; }
    std::string operator/(const std::string& relative) const { return mPath + "/" + relative; }

    // Makes the folders on the way, and returns the file's path.
    std::string Write(const std::string& relative, std::string_view bytes) const;

private:
    std::string mPath;
};

}  // namespace felt::test
