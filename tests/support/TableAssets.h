#pragma once

#include <filesystem>
#include <string>

#include "base/Files.h"
#include "resources/GameCfgMgr.h"
#include "resources/ResMgr.h"
#include "support/Paths.h"

// For the floors from `resources` up.
namespace felt::test {

// Puts a file into the asset cache, by way of the built-in resources, and makes the cache if need be.
inline void CacheAsset(const TempFolder& folder, const std::string& fileName, const std::string& bytes) {
    if (!ResMgr::Instance()) engine::SceneObject::Create("Assets")->AddComponent<ResMgr>();
    const std::string name = Files::Stem(fileName);
    GameCfgMgr::Instance()->resCfg =
        ResCfg::Parse(R"({"resources": [{"ABName": "cached", "isRes": true, "name": ")" + name + R"("}]})");
    folder.Write("app/builtin/cached/" + fileName, bytes);
    ResMgr::Instance()->LoadAsset(name, nullptr);
}

// The sample's deck, prefabs and effects.
inline void CacheTableAssets(const TempFolder& folder) {
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("content/bundles/table"))) {
        // Where the prefabs find their textures without a bundle.
        folder.Write("app/builtin/" + file.path().filename().string(), Files::Read(file.path()));
        CacheAsset(folder, file.path().filename(), Files::Read(file.path()));
    }
}

}  // namespace felt::test
