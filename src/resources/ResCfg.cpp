#include "resources/ResCfg.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "ui/package/Package.h"

namespace felt {

std::string ResInfoData::PackageName() const {
    return Text::ReplaceAll(name, ui::Package::kDescriptionSuffix, "");
}

bool ResInfoData::IsDirty(const ResInfoData& data) const {
    return isKeep != data.isKeep || isRes != data.isRes || name != data.name || path != data.path ||
           isUiPack != data.isUiPack;
}

bool ResGroupCfg::IsContainAssets(const std::string& assetName) const {
    return std::find(keys.begin(), keys.end(), assetName) != keys.end();
}

std::shared_ptr<ResCfg> ResCfg::Parse(std::string_view json) {
    auto cfg = Json::ReadRecord<std::shared_ptr<ResCfg>>(json);
    for (const auto& info : cfg->resources) {
        if (auto& first = cfg->mResourcesByName[info->name]; !first) first = info;
    }
    return cfg;
}

void ResCfg::LowerBundleNames() {
    for (const auto& info : resources) info->ABName = Text::ToLower(info->ABName);
}

std::shared_ptr<ResInfoData> ResCfg::GetResInfo(const std::string& assetName) const {
    const auto* found = mResourcesByName.Find(assetName);
    return found ? *found : nullptr;
}

std::shared_ptr<ResGroupCfg> ResCfg::GetGroupInfo(const std::string& groupName) const {
    for (const auto& group : groups) {
        if (group->sceneName == groupName) return group;
    }
    return nullptr;
}

std::shared_ptr<ResGroupCfg> ResCfg::GetGroupInfoByAssetName(const std::string& assetName) const {
    for (const auto& group : groups) {
        if (group->IsContainAssets(assetName)) return group;
    }
    return nullptr;
}

std::vector<std::string> ResCfg::GetAllGroupNames() const {
    std::vector<std::string> names;
    for (const auto& group : groups) names.push_back(group->sceneName);
    return names;
}

std::vector<std::string> ResCfg::GetAssetsNames(const std::string& groupName) const {
    const auto group = groupName.empty() ? nullptr : GetGroupInfo(groupName);
    return group ? group->keys : std::vector<std::string>();
}

std::vector<std::string> ResCfg::GetGroupAllABNames(const std::string& groupName) const {
    std::vector<std::string> fileNames;
    for (const std::string& assetName : GetAssetsNames(groupName)) {
        const auto info = GetResInfo(assetName);
        if (!info) continue;
        const std::string fileName = info->ABName + AppConst::ExtName;
        if (std::find(fileNames.begin(), fileNames.end(), fileName) == fileNames.end()) {
            fileNames.push_back(fileName);
        }
    }
    return fileNames;
}

}  // namespace felt
