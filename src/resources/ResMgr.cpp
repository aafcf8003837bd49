#include "resources/ResMgr.h"

#include <algorithm>

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "engine/assets/BuiltIn.h"
#include "engine/audio/AudioClip.h"
#include "engine/web/WebRequest.h"
#include "resources/ABMgr.h"
#include "resources/AutoLoadAsset.h"
#include "resources/GameCfgMgr.h"
#include "resources/LoadGroup.h"
#include "ui/package/Package.h"

namespace felt {

using namespace engine;

namespace {

constexpr int kDownloadAttempts = 10;
constexpr double kDownloadTimeout = 30;
constexpr float kDownloadPause = 1;

std::shared_ptr<WebRequest> UncachedGet(const std::string& url) {
    auto request = WebRequest::Get(url);
    request->SetTimeout(kDownloadTimeout);
    request->SetHeader("cache-control", "no-cache");
    request->SetHeader("pragma", "no-cache");
    return request;
}

Routine Download(std::string url, std::string localFile, std::function<void(bool)> action) {
    bool stored = false;
    for (int attempt = 1; attempt <= kDownloadAttempts; ++attempt) {
        if (attempt > 1) co_await WaitSeconds(kDownloadPause);
        const auto request = UncachedGet(url);
        // The body goes to disk as it arrives, and replaces the file only once it has come whole.
        std::shared_ptr<Files::Replacement> file;
        if (!Guarded([&] { file = std::make_shared<Files::Replacement>(localFile); })) break;
        request->SetBodySink([file](std::string_view piece) { file->Write(piece); });
        co_await request->SendAndWait();
        if (request->Error().empty()) {
            stored = Guarded([&] { file->Commit(); });
            break;
        }
        Log::Error("url=" + url + " error=" + request->Error());
    }
    if (stored) Log::LogFormat("下载成功 url={0}", url);
    if (action) action(stored);
}

Routine DecodeAudio(std::shared_ptr<AudioClip> clip) {
    clip->LoadAudioData();
    while (clip->LoadState() == AudioClip::State::Loading) co_await NextFrame();
}

std::string PackagePath(const std::string& assetName) {
    constexpr std::string_view kSuffix = ui::Package::kDescriptionSuffix;
    return assetName.substr(0, assetName.size() - (assetName.ends_with(kSuffix) ? kSuffix.size() : 0));
}

std::shared_ptr<Asset> CachedForPackage(const std::string& name, const std::string&, AssetType) {
    const ResMgr* cache = ResMgr::Instance();
    return cache ? cache->GetAsset(name) : nullptr;
}

}  // namespace

ResMgr::ResInfo::ResInfo(const ResInfoData& data, std::shared_ptr<Asset> asset) : asset(std::move(asset)) {
    ABName = Text::ToLower(data.ABName);
    name = data.name;
    isKeep = data.isKeep;
    isRes = data.isRes;
    isUiPack = data.isUiPack;
}

void ResMgr::OnDestroy() {
    EventDispatcherNode::OnDestroy();
    mDic = {};
}

const ResMgr::ResInfo* ResMgr::FindEntry(const std::string& assetName) const {
    const auto* found = mDic.Find(assetName);
    return found ? found->get() : nullptr;
}

std::vector<std::shared_ptr<ResMgr::ResInfo>> ResMgr::Entries() const {
    std::vector<std::shared_ptr<ResInfo>> entries;
    for (const auto& [name, info] : mDic) {
        if (info) entries.push_back(info);
    }
    return entries;
}

std::shared_ptr<Asset> ResMgr::GetAsset(const std::string& assetName) const {
    const ResInfo* info = FindEntry(assetName);
    return info && Exists(info->asset) ? info->asset : nullptr;
}

void ResMgr::LoadAsset(const std::string& assetName, AssetType type, AssetCallback callBack) {
    if (!callBack) callBack = [](const std::shared_ptr<Asset>&) {};
    if (const auto cached = GetAsset(assetName)) return callBack(cached);

    const auto info = GameCfgMgr::Instance()->GetResInfo(assetName);
    if (!info) {
        Log::Error("要加载的资源未配置：" + assetName);
        callBack(nullptr);
    } else if (info->isRes) {
        const auto asset = BuiltIn::Load(info->ABName + "/" + assetName, type);
        AddResToDic(assetName, asset);
        callBack(asset);
    } else if (info->ABName.empty()) {
        Log::Error("想要加载的AB名字为空：" + assetName);
        callBack(nullptr);
    } else {
        LoadFromBundle(info, type, std::move(callBack));
    }
}

void ResMgr::LoadFromBundle(std::shared_ptr<ResInfoData> info, AssetType type, AssetCallback callBack) {
    const auto arrived = [this, info, type, callBack](const std::shared_ptr<Bundle>& bundle) {
        const auto asset = bundle ? bundle->LoadAsset(info->name + info->type, type) : nullptr;
        if (!bundle) {
            Log::Error("LoadAsset:加载ab失败：" + info->ABName + " assetName=" + info->name);
        } else if (!asset) {
            LogMissing(*info);
        }
        AddResToDic(info->name, asset);
        callBack(asset);
        CleanAllGC();
    };
    ABMgr::Require().LoadAB(info->ABName, WhileAlive(this, arrived), false, true);
}

void ResMgr::AddResToDic(const std::string& assetName, const std::shared_ptr<Asset>& obj) {
    if (!obj || GetAsset(assetName)) return;
    const auto info = GameCfgMgr::Instance()->GetResInfo(assetName);
    if (!info) return Log::Error("加载了无效的资源 assetName =" + assetName);
    mDic[assetName] = std::make_shared<ResInfo>(*info, obj);
}

void ResMgr::GetAssetAsync(const std::string& assetName, AssetCallback callBack) {
    AutoLoadAsset::Create(assetName, true, WhileAlive(this, [this, assetName, callBack] {
                              if (callBack) callBack(GetAsset(assetName));
                          }));
}

void ResMgr::LoadAll(const std::string& abName, const Callback& callBack) {
    if (const auto info = ABMgr::Require().GetAB(abName); info && info->ab) {
        for (const auto& asset : info->ab->LoadAllAssets()) AddResToDic(asset->name, asset);
    }
    if (callBack) callBack();
}

void ResMgr::LoadGroup(const std::string& groupName, Callback callback) {
    LoadGroup(GameCfgMgr::Instance()->GetGroupInfo(groupName), groupName, std::move(callback));
}

void ResMgr::LoadGroup(const std::shared_ptr<ResGroupCfg>& groupData, const std::string& groupName,
                       Callback callback) {
    if (groupData) return std::make_shared<felt::LoadGroup>(groupData)->Load(std::move(callback));
    QueueEvent(std::make_shared<ResGroupLoadError>(groupName));
    Log::Warning("资源配置信息不存在资源组名称:" + groupName);
}

void ResMgr::PushRes() {
    for (const auto& info : Entries()) {
        if (!info->isKeep) mOldRes.push_back(info->name);
    }
}

void ResMgr::UnLoadAll(bool forced) {
    const std::deque<std::string> marked = std::exchange(mOldRes, {});
    if (forced) {
        TryUnLoadUiRes({}, true);
        mDic = {};
    } else {
        for (const std::string& name : marked) UnLoadAsset(name);
    }
    if (ABMgr* bundles = ABMgr::Instance()) bundles->UnLoadAll(forced);
    StartRoutine(GC());
}

void ResMgr::UnLoadAsset(const std::string& assetName, bool immediate) {
    TryUnLoadUiRes(assetName, false);
    if (FindEntry(assetName)) mDic[assetName] = nullptr;
    if (immediate) StartRoutine(GC());
}

Routine ResMgr::GC() {
    CleanAllGC();
    co_await NextFrame();
    Assets::UnloadUnused();
}

void ResMgr::CleanAllGC() {
    if (collectScripts) collectScripts();
}

void ResMgr::TryAddUiRes() {
    for (const auto& info : Entries()) {
        if (!info->isUiPack || ui::Package::Find(info->PackageName())) continue;
        Guarded([&info] { ui::Package::Add(PackagePath(info->name), CachedForPackage); });
    }
}

void ResMgr::TryUnLoadUiRes(const std::string& assetName, bool all) {
    if (all) return ui::Package::RemoveAll();
    const ResInfo* info = FindEntry(assetName);
    if (info && info->isUiPack) ui::Package::Remove(info->PackageName());
}

bool ResMgr::ResIsUiPack(std::string_view bytes) {
    return bytes.size() >= sizeof(uint32_t) &&
           Bytes::ReadBigEndian<uint32_t>(bytes) == ui::Package::kSignature;
}

void ResMgr::LogMissing(const ResInfoData& info) {
    Log::Error(fmt::format("bundle {} cannot supply {}{}", info.ABName, info.name, info.type));
    if (Bundle::suspect) Guarded([&info] { Bundle::suspect(Text::ToLower(info.ABName)); });
}

int ResMgr::GetABRefCount(const std::string& abName) const {
    return std::ranges::count_if(
        Entries(), [&abName](const auto& info) { return !info->isRes && info->ABName == abName; });
}

void ResMgr::LogAll() const {
    for (const auto& info : Entries()) Log::Warning("key=" + info->name);
}

Routine ResMgr::LoadAssetAsync(std::shared_ptr<Bundle> ab, std::string assetName, AssetType type,
                               AssetCallback callBack) {
    std::shared_ptr<Asset> asset;
    const AssetCallback keep = [&asset](const std::shared_ptr<Asset>& loaded) { asset = loaded; };
    if (ab) co_await ab->LoadAssetAsync(assetName, type, keep);
    if (const auto clip = std::dynamic_pointer_cast<AudioClip>(asset)) co_await DecodeAudio(clip);
    if (callBack) callBack(asset);
}

Routine ResMgr::PrLoadAudioClip(std::shared_ptr<AudioClip> audioClip, Callback callBack) {
    if (!audioClip) throw Error("PrLoadAudioClip: there is no clip");
    co_await DecodeAudio(audioClip);
    if (audioClip->LoadState() != AudioClip::State::Loaded) Log::Error("音频解码失败 " + audioClip->name);
    if (callBack) callBack();
}

void ResMgr::DownloadFile(std::string remoteFile, std::string localFile, std::function<void(bool)> action) {
    if (!Text::Contains(remoteFile, "://")) remoteFile.insert(0, "file://");
    StartRoutine(Download(std::move(remoteFile), std::move(localFile), std::move(action)));
}

void ResMgr::WriteAllBytes(const std::string& path, std::string_view bytes) {
    Files::Replace(path, bytes);
}

void ResMgr::CreateDirectoryFor(const std::string& filePath) {
    Files::CreateFolderFor(filePath);
}

ResMgr& ResMgr::Require() {
    if (!Instance()) throw Error("there is no asset cache");
    return *Instance();
}

}  // namespace felt
