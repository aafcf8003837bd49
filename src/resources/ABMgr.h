#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventDispatcherNode.h"
#include "engine/assets/Bundle.h"

namespace felt {

using BundleCallback = Delegate<void(const std::shared_ptr<engine::Bundle>&)>;

// One entry of the bundle cache.
class PackInfo : public Object {
public:
    PackInfo(std::string name, std::shared_ptr<engine::Bundle> ab, bool keepInMemory)
        : abName(std::move(name)), ab(std::move(ab)), keepInMemory(keepInMemory) {}

    std::string abName;
    std::shared_ptr<engine::Bundle> ab;  // null when the file could not be opened
    bool keepInMemory;
};

// Opens bundles from the persistent folder and keeps them open, one entry a name. A failed load is kept
// too, so it is not tried again until its entry is released. It delivers no events. Main thread only.
class ABMgr : public EventDispatcherNode, public SingleInstance<ABMgr> {
public:
    // The instance; throws when there is none.
    static ABMgr& Require();

    // Told the name of each load that ends without a bundle, because the file is missing or does not open,
    // before the callers are. A damaged file on the device is met here first.
    static inline std::function<void(const std::string& abName)> unopened;

    // Requests for a pending bundle share one load, with the keep flag of the first. `callBack` gets null
    // when the file cannot be opened; for a cached name it runs at once.
    void LoadAB(const std::string& ABName, const BundleCallback& callBack = nullptr,
                bool keepInMemory = false, bool async = false);

    // Null when the name is not cached.
    std::shared_ptr<PackInfo> GetAB(const std::string& ABName) const;

    // Unless `forced`, spares the entries with the keep flag. Pending loads go on; loaded assets stay usable.
    void UnLoadAll(bool forced);

    // Spares a name that ends with "sound". `immediate` also starts `Test`.
    void UnLoadAB(const std::string& abName, bool immediate = false);

    // Starts the asset cache's clean-up a frame from now.
    engine::Routine Test();

    void OnCreate() override { SetInstance(); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct LoadPack {
        std::optional<engine::BundleRequest> request;
        std::shared_ptr<PackInfo> info;
        std::vector<BundleCallback> listeners;

        void Load();
        bool IsDone() const { return request && request->IsDone(); }
        void AddListener(const BundleCallback& listener);
        void CallBack(std::shared_ptr<engine::Bundle> bundle);
    };

    LoadPack& Enqueue(const std::string& name, bool keepInMemory);
    void Finish(LoadPack load);
    static void ReportIfUnopened(const PackInfo& info);

    std::deque<LoadPack> mWaitLoad;
    std::vector<LoadPack> mLoading;
    std::map<std::string, std::shared_ptr<PackInfo>> mCacheABDic;
};

}  // namespace felt
