/*
 * Acts as a picture gallery by handing out the textures of one configured folder in turn.
 * PickImage lists the folder anew at each call and delivers its choice through FrameLoop::Post.
 */
#include "engine/system/FolderGallery.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/frame/FrameLoop.h"
#include "engine/system/Application.h"
#include "engine/system/Settings.h"

namespace felt::engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Pictures() {
    const std::string folder = Settings::GetText("Gallery", "folder");
    if (folder.empty()) return {};

    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Application::BuiltInPath() / fs::path(folder), ignored)) {
        if (Assets::IsOfType(entry.path().string(), AssetType::Texture)) paths.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the turns predictable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

void FolderGallery::PickImage(PickCallback done) {
    std::optional<std::string> path;
    // With three pictures, counts 2 and 3 give the third and the first. Without pictures the count
    // stays put and the callback gets an empty optional.
    if (const auto pictures = Pictures(); !pictures.empty()) path = pictures[mPicks++ % pictures.size()];
    FrameLoop::Post([done = std::move(done), path] { done(path); });
}

}  // namespace felt::engine
