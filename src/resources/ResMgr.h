#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventDispatcherNode.h"
#include "engine/assets/Bundle.h"
#include "resources/ResCfg.h"

namespace felt {

// The asset cache: loads assets by their configured names, from bundles or from the built-in resources, and
// releases them at scene changes. It is also the bus of the load-group events and the host of the web
// routines. Every callback may be null. Main thread only.
class ResMgr : public EventDispatcherNode, public SingleInstance<ResMgr> {
public:
    using AssetCallback = engine::Bundle::AssetCallback;
    using Callback = std::function<void()>;

    class ResInfo : public ResInfoData {
    public:
        ResInfo(const ResInfoData& data, std::shared_ptr<engine::Asset> asset);

        const std::shared_ptr<engine::Asset> asset;
    };

    // The scripts know it by this spelling.
    static ResMgr* Intstance() { return Instance(); }

    // The instance; throws when there is none.
    static ResMgr& Require();

    // Runs a full collection of the script VM.
    static inline Callback collectScripts;

    void OnCreate() override { SetInstance(); }
    void OnDestroy() override;
    void Init() { SetInstance(); }

    // Null when it is not cached; never loads.
    std::shared_ptr<engine::Asset> GetAsset(const std::string& assetName) const;

    // Calls back once, with null on any failure; at once unless a bundle has to be opened first. A cached
    // asset is handed out whatever its type.
    void LoadAsset(const std::string& assetName, engine::AssetType type, AssetCallback callBack);
    void LoadAsset(const std::string& assetName, AssetCallback callBack) {
        LoadAsset(assetName, engine::AssetType::Any, std::move(callBack));
    }

    // An asset that is no T comes as null.
    template <class T>
    void LoadAsset(const std::string& assetName, std::function<void(const std::shared_ptr<T>&)> callBack) {
        LoadAsset(assetName, engine::kAssetTypeOf<T>,
                  [callBack](const std::shared_ptr<engine::Asset>& asset) {
                      if (callBack) callBack(std::dynamic_pointer_cast<T>(asset));
                  });
    }

    void GetAssetAsync(const std::string& assetName, AssetCallback callBack);

    // Caches every configured asset of a bundle that is open already.
    void LoadAll(const std::string& abName, const Callback& callBack);

    // An unknown group queues ResGroupLoadError and never calls back.
    void LoadGroup(const std::string& groupName, Callback callback);
    void LoadGroup(const std::shared_ptr<ResGroupCfg>& groupData, const std::string& groupName,
                   Callback callback);

    // Marks the cached assets without the keep flag for the next `UnLoadAll`, even those that the next
    // scene uses too.
    void PushRes();

    // Releases the marked assets, or all when `forced`, then the bundles, and starts `GC`.
    void UnLoadAll(bool forced = false);

    // `immediate` also starts `GC`.
    void UnLoadAsset(const std::string& assetName, bool immediate = false);

    // A full collection now, and the sweep of unused assets a frame later.
    engine::Routine GC();
    void CleanAllGC();

    // Gives the toolkit every package whose description is cached.
    void TryAddUiRes();
    void TryUnLoadUiRes(const std::string& assetName, bool all);
    static bool ResIsUiPack(std::string_view bytes);

    // The error line for a bundle that lacks a configured asset.
    static void LogMissing(const ResInfoData& info);

    // How many cached assets came from that bundle.
    int GetABRefCount(const std::string& abName) const;
    void LogAll() const;

    // Loads an asset without caching it and, if it is an audio clip, decodes it. A missing one comes as null.
    engine::Routine LoadAssetAsync(std::shared_ptr<engine::Bundle> ab, std::string assetName,
                                   engine::AssetType type, AssetCallback callBack);

    // Decodes a clip. A failure is logged, and calls back too.
    engine::Routine PrLoadAudioClip(std::shared_ptr<engine::AudioClip> audioClip, Callback callBack);

    // Tries ten times, a second apart. `action` gets false also when the file cannot be written.
    void DownloadFile(std::string remoteFile, std::string localFile, std::function<void(bool)> action);

    // Both throw on failure. Any thread.
    static void WriteAllBytes(const std::string& path, std::string_view bytes);
    static void CreateDirectoryFor(const std::string& filePath);

private:
    void LoadFromBundle(std::shared_ptr<ResInfoData> info, engine::AssetType type, AssetCallback callBack);
    void AddResToDic(const std::string& assetName, const std::shared_ptr<engine::Asset>& obj);
    const ResInfo* FindEntry(const std::string& assetName) const;
    std::vector<std::shared_ptr<ResInfo>> Entries() const;

    NameMap<std::shared_ptr<ResInfo>> mDic;  // null for an asset that has been released
    std::deque<std::string> mOldRes;
};

}  // namespace felt
