#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/LocalGameCfgData.h"
#include "resources/ResCfg.h"

namespace felt {

// Holds the app's two configurations. While there is no resource configuration every look-up gives null or
// an empty list. Main thread only.
class GameCfgMgr : public Object {
public:
    // Bundle names, in the order of their first use, each with the entries that it must deliver.
    using GroupBundles = std::vector<std::pair<std::string, std::vector<std::shared_ptr<ResInfoData>>>>;

    static GameCfgMgr* Instance();

    // Has the child-game updates read their state; called by every `Init`.
    static inline std::function<void()> loadChildGames;

    std::shared_ptr<LocalGameCfgData> localGameCfg;  // null before `Init`
    std::shared_ptr<ResCfg> resCfg;                  // null until it has been read

    // Reads both configurations anew.
    void Init();

    // Reads the configuration bundle in the persistent folder. A failure is logged and changes nothing.
    void LoadResCfg();

    void Clean();

    // `localGameCfg`; throws while that is null.
    const LocalGameCfgData& RequireLocalCfg() const;

    std::shared_ptr<ResInfoData> GetResInfo(const std::string& assetName) const;
    std::shared_ptr<ResGroupCfg> GetGroupInfo(const std::string& groupName) const;

    // The distinct bundles that a group's assets need.
    std::vector<std::string> GetResABs(const std::string& groupName) const;

    // Empty for a group that is not carried.
    GroupBundles GetGroupABs(const ResGroupCfg& groupData) const;

private:
    std::vector<std::shared_ptr<ResInfoData>> BundledEntries(const ResGroupCfg& group) const;
};

}  // namespace felt
