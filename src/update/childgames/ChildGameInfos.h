#pragma once

#include "core/task/ABInfo.h"

namespace felt {

// One child game, with its bundles as the device holds them.
class ChildGameInfo : public Object {
public:
    int32_t gameId = 0;
    bool isUpdate = false;  // its bundles have been brought up to date once
    bool isCarry = false;   // it belongs to the main package
    ABInfo::List abInfos;

    std::shared_ptr<ABInfo> GetABInfoByFileName(const std::string& name) const;

    // Gives the entry of that file the digest and the length of `info`; false when there is none.
    bool UpdateAbInfo(const ABInfo& info);

    void Fields(auto&& field) {
        field("gameId", gameId);
        field("isUpdate", isUpdate);
        field("isCarry", isCarry);
        field("abInfos", abInfos);
    }
};

// The state of all child games.
class ChildGameInfos : public Object {
public:
    std::vector<std::shared_ptr<ChildGameInfo>> childGames;

    std::shared_ptr<ChildGameInfo> GetGameInfoByID(int32_t gameId) const;

    // `UpdateAbInfo` on every game, since games may share a bundle.
    void UpdateChildGameABInfoDataByName(const ABInfo& aBInfo);

    // Takes the games of `childGame`, but keeps its own record of each one that was never updated.
    void UpdateChildGameInfoData(const ChildGameInfos& childGame);

    // Takes its games and their bundles from `configured`, and keeps what it knows to be on the device.
    void Merge(const ChildGameInfos& configured);

    std::string ToString() const;

    void Fields(auto&& field) { field("childGames", childGames); }
};

}  // namespace felt
