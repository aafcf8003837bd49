/*
 * Holds the app's local game configuration and the table of resources, and answers questions about
 * the latter. `Init` fills both and `Clean` drops them. Without the table, lookups give null or an
 * empty list, whereas `RequireLocalCfg` throws when its configuration is absent. The group
 * functions go from a group's keys to their resource entries, leave out the built-in ones, and
 * gather the names of the bundles that hold the rest.
 */
#include "resources/GameCfgMgr.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Files.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/assets/Bundle.h"

namespace felt {

GameCfgMgr* GameCfgMgr::Instance() {
    static const auto mInstance = std::make_shared<GameCfgMgr>();
    return mInstance.get();
}

void GameCfgMgr::Init() {
    if (!AppConst::DebugMode) LoadResCfg();
    localGameCfg = LocalGameCfgData::LoadPackaged();
    if (!localGameCfg) {
        Log::Error("the app has no gamecfg.json among its built-in resources; using the defaults");
        // From here on `localGameCfg` is not null, which the lines below rely on.
        localGameCfg = std::make_shared<LocalGameCfgData>();
    }
    localGameCfg->Init();
    // Stands before the check of the table, so it runs without one too, and after the local
    // configuration is initialised.
    if (loadChildGames) loadChildGames();
    if (!resCfg) return;

    resCfg->LowerBundleNames();
    // The table's game IDs take precedence over those of the packaged configuration.
    localGameCfg->MainGameID = resCfg->MainGameID;
    localGameCfg->BrGameID = resCfg->BrGameID;
    localGameCfg->MttGameID = resCfg->MttGameID;
    localGameCfg->SngGameID = resCfg->SngGameID;
}

// Each failure is logged and leaves `resCfg` as it was, so `Init` can go on with the local
// configuration alone.
void GameCfgMgr::LoadResCfg() {
    const std::string path = AppConst::CoreDef::CfgExternalFileName();
    if (!Files::IsFile(path)) return Log::Error("不存在资源配置表" + path);
    const auto bundle = engine::Bundle::Open(path);
    const auto asset = bundle ? bundle->LoadText(AppConst::CoreDef::CfgAssetName) : nullptr;
    if (!asset) return Log::Error("无法加载到子游戏更新配置表");
    try {
        resCfg = ResCfg::Parse(asset->Text());
    } catch (const Error& error) {
        Log::Error(fmt::format("{}: {}", AppConst::CoreDef::CfgAssetName, error.what()));
    }
}

// Entries that callers still hold stay alive through their shared pointers.
void GameCfgMgr::Clean() {
    localGameCfg = nullptr;
    resCfg = nullptr;
}

std::shared_ptr<ResInfoData> GameCfgMgr::GetResInfo(const std::string& assetName) const {
    return resCfg ? resCfg->GetResInfo(assetName) : nullptr;
}

std::shared_ptr<ResGroupCfg> GameCfgMgr::GetGroupInfo(const std::string& groupName) const {
    return resCfg ? resCfg->GetGroupInfo(groupName) : nullptr;
}

// Gives each bundle name once, in the order of first appearance. Unlike `GetGroupABs` it does not
// look at `isCarry`.
std::vector<std::string> GameCfgMgr::GetResABs(const std::string& groupName) const {
    std::vector<std::string> names;
    const auto group = GetGroupInfo(groupName);
    if (!group) return names;
    for (const auto& info : BundledEntries(*group)) {
        if (!info->ABName.empty() && std::find(names.begin(), names.end(), info->ABName) == names.end()) {
            names.push_back(info->ABName);
        }
    }
    return names;
}

// Groups the entries by bundle: keys a, b, c in bundles x, y, x give x with a and c, then y with
// b.
GameCfgMgr::GroupBundles GameCfgMgr::GetGroupABs(const ResGroupCfg& groupData) const {
    GroupBundles bundles;
    if (!groupData.isCarry) return bundles;
    for (const auto& info : BundledEntries(groupData)) {
        // An entry without a bundle name is left out in either mode; debug mode only omits the log
        // line.
        if (info->ABName.empty()) {
            if (AppConst::DebugMode) continue;
            Log::Error("GetGroupABs 这个资源不存在ab里面 资源名称：" + info->name + "  abName:  ");
            continue;
        }
        auto bundle = std::find_if(bundles.begin(), bundles.end(),
                                   [&info](const auto& known) { return known.first == info->ABName; });
        // `insert` returns the place of the new element; the old iterator may no longer be valid.
        if (bundle == bundles.end()) bundle = bundles.insert(bundle, {info->ABName, {}});
        bundle->second.push_back(info);
    }
    return bundles;
}

const LocalGameCfgData& GameCfgMgr::RequireLocalCfg() const {
    if (!localGameCfg) throw Error("the local game configuration is not loaded");
    return *localGameCfg;
}

// The group's entries that are not built in. A name without an entry is logged.
std::vector<std::shared_ptr<ResInfoData>> GameCfgMgr::BundledEntries(const ResGroupCfg& group) const {
    std::vector<std::shared_ptr<ResInfoData>> entries;
    // Keeps the order of the keys, and a key listed twice gives its entry twice.
    for (const std::string& name : group.keys) {
        const auto info = GetResInfo(name);
        if (!info) {
            Log::Error("资源未配置到资源设置，请打开 Tool->资源配置 资源名称：" + name);
        } else if (!info->isRes) {
            entries.push_back(info);
        }
    }
    return entries;
}

}  // namespace felt
