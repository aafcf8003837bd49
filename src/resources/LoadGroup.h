#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ISceneLoad.h"
#include "resources/GameCfgMgr.h"
#include "resources/LoadGroupEvents.h"

namespace felt {

// The group of that name or, when there is none, the single asset; not started yet.
std::shared_ptr<ISceneLoad> MakeLoadItem(const std::string& name);

// The load item of a resource group: first the bundles of a carried group, then every other asset on its
// own. A load under way holds it. Main thread only.
class LoadGroup : public ISceneLoad {
public:
    // Plans the loading of what is not cached at this moment. Throws without a group.
    explicit LoadGroup(std::shared_ptr<ResGroupCfg> cfg);

    bool IsKeepInMemory() const override { return false; }
    // Always throws.
    void SetKeepInMemory(bool keep) override;

    // Goes on with what is still missing. A bundle that fails is reported, and the group may finish all the
    // same; each single asset that fails runs `callback`, and the group does not finish.
    void Load(std::function<void()> callback) override;

    float startTime = 0;  // the game time of the last `Load`

private:
    std::vector<std::string> UncachedNames() const;
    void PlanBundles();
    void OnBundleArrived(const std::string& name, bool opened);
    void OnBundleCached(const std::string& name);
    void ReportMissing(const std::vector<std::shared_ptr<ResInfoData>>& entries) const;
    void LoadLooseAssets();
    void OnAssetArrived(const std::string& name, bool found);
    void Finish();
    void QueueItemError(const std::string& itemName) const;

    GameCfgMgr::GroupBundles mNeedLoadABs;
    std::vector<std::string> needLoadAssets;
    const std::shared_ptr<ResGroupCfg> groupInfo;
    std::function<void()> mCallback;
};

}  // namespace felt
