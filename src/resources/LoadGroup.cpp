#include "resources/LoadGroup.h"

#include <algorithm>
#include <unordered_set>

#include "base/Error.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/frame/Time.h"
#include "resources/ABMgr.h"
#include "resources/AutoLoadAsset.h"
#include "resources/ResMgr.h"

namespace felt {

using engine::Asset;
using engine::Bundle;

std::shared_ptr<ISceneLoad> MakeLoadItem(const std::string& name) {
    if (auto group = GameCfgMgr::Instance()->GetGroupInfo(name)) return std::make_shared<LoadGroup>(group);
    return AutoLoadAsset::Create(name);
}

LoadGroup::LoadGroup(std::shared_ptr<ResGroupCfg> cfg) : groupInfo(std::move(cfg)) {
    if (!groupInfo) throw Error("LoadGroup: there is no group");
    needLoadAssets = UncachedNames();
    if (!AppConst::DebugMode) PlanBundles();
}

void LoadGroup::SetKeepInMemory(bool) {
    throw Error("LoadGroup.isKeepInMemory: not implemented");
}

std::vector<std::string> LoadGroup::UncachedNames() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> taken;
    for (const std::string& name : groupInfo->keys) {
        if (!GameCfgMgr::Instance()->GetResInfo(name)) {
            LogStream::Warning("加载了重未为使用的资源 -----assetNane：" + name);
        } else if (taken.contains(name)) {
            LogStream::Warning("重复的添加资源 -----assetNane：" + name);
        } else if (!ResMgr::Require().GetAsset(name)) {
            taken.insert(name);
            names.push_back(name);
        }
    }
    return names;
}

void LoadGroup::PlanBundles() {
    mNeedLoadABs = GameCfgMgr::Instance()->GetGroupABs(*groupInfo);
    std::unordered_set<std::string> bundled;
    for (auto& [bundle, entries] : mNeedLoadABs) {
        std::erase_if(entries, [](const auto& info) { return ResMgr::Require().GetAsset(info->name); });
        for (const auto& info : entries) bundled.insert(info->name);
    }
    std::erase_if(mNeedLoadABs, [](const auto& bundle) { return bundle.second.empty(); });
    std::erase_if(needLoadAssets, [&bundled](const std::string& name) { return bundled.contains(name); });
}

void LoadGroup::Load(std::function<void()> callback) {
    mCallback = std::move(callback);
    startTime = static_cast<float>(engine::Time::Now());
    if (mNeedLoadABs.empty()) return LoadLooseAssets();
    const GameCfgMgr::GroupBundles bundles = mNeedLoadABs;
    for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
        const auto arrived = [self = Shared(this), name = bundle->first](const std::shared_ptr<Bundle>& ab) {
            self->OnBundleArrived(name, ab != nullptr);
        };
        ABMgr::Require().LoadAB(bundle->first, arrived, false, true);
    }
}

void LoadGroup::OnBundleArrived(const std::string& name, bool opened) {
    const auto bundle = std::find_if(mNeedLoadABs.begin(), mNeedLoadABs.end(),
                                     [&name](const auto& needed) { return needed.first == name; });
    if (bundle == mNeedLoadABs.end()) return;  // a second Load asked for it again
    if (!opened) {
        loaded = kFailed;
        Log::Error("LoadABFinished:加载ab失败：" + name);
        QueueItemError(name);
    }
    const auto cached = [self = Shared(this), name](auto&&...) { self->OnBundleCached(name); };
    if (bundle->second.size() > 1) {
        ResMgr::Require().LoadAll(name, [self = Shared(this), name, opened, entries = bundle->second] {
            if (opened) self->ReportMissing(entries);
            self->OnBundleCached(name);
        });
    } else {
        ResMgr::Require().LoadAsset(bundle->second.front()->name, cached);
    }
}

void LoadGroup::OnBundleCached(const std::string& name) {
    const bool wasNeeded =
        std::erase_if(mNeedLoadABs, [&name](const auto& needed) { return needed.first == name; });
    if (wasNeeded && mNeedLoadABs.empty()) LoadLooseAssets();
}

// A whole bundle that lacks an asset does not fail the group, but it says so.
void LoadGroup::ReportMissing(const std::vector<std::shared_ptr<ResInfoData>>& entries) const {
    for (const auto& info : entries) {
        if (!ResMgr::Require().GetAsset(info->name)) ResMgr::LogMissing(*info);
    }
}

void LoadGroup::LoadLooseAssets() {
    if (needLoadAssets.empty()) return Finish();
    for (const std::string& name : std::vector(needLoadAssets.rbegin(), needLoadAssets.rend())) {
        ResMgr::Require().LoadAsset(name, [self = Shared(this), name](const std::shared_ptr<Asset>& asset) {
            self->OnAssetArrived(name, asset != nullptr);
        });
    }
}

void LoadGroup::OnAssetArrived(const std::string& name, bool found) {
    if (found) {
        if (std::erase(needLoadAssets, name) > 0 && needLoadAssets.empty()) Finish();
        return;
    }
    loaded = kFailed;
    Log::Error("有资源加载失败资源名称：" + name);
    if (const auto callback = mCallback) callback();  // a copy, because it may call Load
    QueueItemError(name);
}

void LoadGroup::Finish() {
    ResMgr::Require().TryAddUiRes();
    ResMgr::Require().QueueEvent(std::make_shared<ResLoadGroupEvent>(groupInfo->sceneName));
    loaded = kLoaded;
    // Let go of, because a script's callback may hold this group.
    if (const auto callback = std::exchange(mCallback, nullptr)) callback();
}

void LoadGroup::QueueItemError(const std::string& itemName) const {
    ResMgr::Require().QueueEvent(std::make_shared<LoadGroupItemError>(groupInfo->sceneName, itemName));
}

}  // namespace felt
