#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "resources/NameMap.h"

namespace felt {

// Where one asset comes from and how long it stays.
class ResInfoData : public Object {
public:
    std::string ABName;  // its bundle, or its folder among the built-in resources
    std::string path;
    std::string name;
    std::string type;  // its extension inside the bundle, with the dot
    bool isKeep = true;
    bool isRes = false;  // built in
    bool isCarry = false;
    bool isUiPack = false;

    // The UI package that this asset describes.
    std::string PackageName() const;

    bool IsDirty(const ResInfoData& data) const;

    void Fields(auto&& field) {
        field("ABName", ABName);
        field("path", path);
        field("name", name);
        field("type", type);
        field("isKeep", isKeep);
        field("isRes", isRes);
        field("isCarry", isCarry);
        field("isUiPack", isUiPack);
    }
};

// Assets that are loaded together.
class ResGroupCfg : public Object {
public:
    std::string sceneName;  // the group's name
    std::string BackThemeID = "Main";
    bool isCarry = false;  // loaded by whole bundles
    std::vector<std::string> keys;

    bool IsContainAssets(const std::string& assetName) const;

    void Fields(auto&& field) {
        field("sceneName", sceneName);
        field("BackThemeID", BackThemeID);
        field("isCarry", isCarry);
        field("keys", keys);
    }
};

// A child game.
class GameGroupCfg : public Object {
public:
    int32_t gameID = 0;
    std::string BackThemeID = "Main";
    std::string Version = "1.0.0";
    int32_t versionNum = 1;
    bool isCarry = false;  // ships inside the installed app
    std::vector<std::string> groups;

    void Fields(auto&& field) {
        field("gameID", gameID);
        field("BackThemeID", BackThemeID);
        field("Version", Version);
        field("versionNum", versionNum);
        field("isCarry", isCarry);
        field("groups", groups);
    }
};

// The resource configuration, "defaultres.json". Of two entries with one name the first counts; a look-up
// that finds nothing gives null.
class ResCfg : public Object {
public:
    int32_t MainGameID = 0;
    int32_t BrGameID = 0;
    int32_t MttGameID = 0;
    int32_t SngGameID = 0;
    std::vector<std::shared_ptr<ResGroupCfg>> groups;
    std::vector<std::shared_ptr<GameGroupCfg>> gameGroups;

    // Throws when the text does not read.
    static std::shared_ptr<ResCfg> Parse(std::string_view json);

    void LowerBundleNames();

    const std::vector<std::shared_ptr<ResInfoData>>& Resources() const { return resources; }

    std::shared_ptr<ResInfoData> GetResInfo(const std::string& assetName) const;
    std::shared_ptr<ResGroupCfg> GetGroupInfo(const std::string& groupName) const;
    std::shared_ptr<ResGroupCfg> GetGroupInfoByAssetName(const std::string& assetName) const;
    bool HasGroup(const std::string& groupName) const { return GetGroupInfo(groupName) != nullptr; }
    std::vector<std::string> GetAllGroupNames() const;
    std::vector<std::string> GetAssetsNames(const std::string& groupName) const;

    // The distinct bundle file names of a group's assets. A built-in asset's folder counts as a bundle.
    std::vector<std::string> GetGroupAllABNames(const std::string& groupName) const;

    void Fields(auto&& field) {
        field("MainGameID", MainGameID);
        field("BrGameID", BrGameID);
        field("MttGameID", MttGameID);
        field("SngGameID", SngGameID);
        field("groups", groups);
        field("gameGroups", gameGroups);
        field("resources", resources);
    }

private:
    std::vector<std::shared_ptr<ResInfoData>> resources;
    NameMap<std::shared_ptr<ResInfoData>> mResourcesByName;
};

}  // namespace felt
