#pragma once

#include <functional>

#include "update/childgames/ChildGameInfos.h"
#include "update/lists/VerInfo.h"

namespace felt {

class ResCfg;

// Child games that the main package does not carry are downloaded when the scripts ask for them. This
// keeps, in a state file, which of their bundles the device holds. Until the state is loaded there are no
// games. Main thread only.
class ChildGameUpdateCfgMgr : public Object {
public:
    using Action = std::function<void()>;

    std::shared_ptr<ChildGameInfos> childGameInfos;

    static ChildGameUpdateCfgMgr* Instance();

    // Loads the state once there are both a resource configuration and a current file list.
    void InitInfo();

    // Reads the state file, fits it to the configuration and saves it. One that does not read is built anew.
    void LoadChildResCfg();

    // Replaces the state file in one step; a failure is logged.
    void SaveChildGameInfo();

    // The state of a device that has never updated a child game. Either argument may be null.
    std::shared_ptr<ChildGameInfos> GetChildGameInfos(const ResCfg* resCfg, const VerInfo* verInfo) const;

    // Copies of the list's entries for the bundles of these resource groups, each once.
    ABInfo::List GetABInfosByNameList(const ResCfg& resCfg, const VerInfo& verInfo,
                                      const std::vector<std::string>& groups) const;

    bool IsNeedUpdate(int32_t gameId) const;

    // The current list's entries that the game has yet to download.
    ABInfo::List GetUpdateAbInfos(int32_t gameId) const;

    // Downloads them behind the loading screen, retrying until all have arrived, so `callUpdateNo` is never
    // called. Nothing is called for an unknown game.
    void StartUpdate(int32_t gameId, Action callUpdateOK, const Action& callUpdateNo = {});

    void UpdateChildGameInfoByGame(int32_t /*gameId*/) {}

private:
    std::shared_ptr<ChildGameInfo> Game(int32_t gameId) const;
    void Download(int32_t gameId, const ABInfo::List& entries, Action done);
    void MarkUpdated(int32_t gameId);
};

}  // namespace felt
