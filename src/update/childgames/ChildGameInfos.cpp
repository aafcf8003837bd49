/*
 * Fits the stored record of child games to two sources: finished downloads, which overwrite
 * digests and lengths, and a freshly built configuration, which decides what games and bundles
 * there are. Lookups walk the lists and hand out the shared entries themselves, so a change made
 * through a result changes the record.
 */
#include "update/childgames/ChildGameInfos.h"

#include "base/Json.h"

namespace felt {
namespace {

// A bundle that is new to the game gets no digest, which makes it due for download.
void FollowConfiguration(ChildGameInfo& stored, const ChildGameInfo& configured) {
    ABInfo::List entries;
    for (const auto& listed : configured.abInfos) {
        const auto entry = entries.emplace_back(listed->Clone());
        if (entry->isCarry) continue;
        // The configured digest tells what the version has, so the stored one must win. With "aa"
        // stored and "bb" configured the entry stays "aa", and the difference makes an updated
        // game fetch the bundle.
        if (const auto held = stored.GetABInfoByFileName(entry->fileName)) {
            entry->sha1 = held->sha1;
            entry->length = held->length;
        } else {
            entry->sha1.clear();
        }
    }
    stored.abInfos = std::move(entries);
    // `isUpdate` stays as stored, since the configuration cannot know whether the device has been
    // updated.
    stored.isCarry = configured.isCarry;
}

}  // namespace

std::shared_ptr<ABInfo> ChildGameInfo::GetABInfoByFileName(const std::string& name) const {
    return ABInfo::Find(abInfos, name);
}

bool ChildGameInfo::UpdateAbInfo(const ABInfo& info) {
    const auto entry = GetABInfoByFileName(info.fileName);
    if (!entry) return false;
    entry->sha1 = info.sha1;
    entry->length = info.length;
    return true;
}

std::shared_ptr<ChildGameInfo> ChildGameInfos::GetGameInfoByID(int32_t gameId) const {
    for (const auto& game : childGames) {
        if (game->gameId == gameId) return game;
    }
    return nullptr;
}

void ChildGameInfos::UpdateChildGameABInfoDataByName(const ABInfo& aBInfo) {
    for (const auto& game : childGames) game->UpdateAbInfo(aBInfo);
}

void ChildGameInfos::UpdateChildGameInfoData(const ChildGameInfos& childGame) {
    // A copy of the list, so that slots can be swapped without altering the argument's; the games
    // in it are still shared.
    auto games = childGame.childGames;
    for (auto& game : games) {
        if (const auto own = GetGameInfoByID(game->gameId); own && !own->isUpdate) game = own;
    }
    childGames = std::move(games);
}

void ChildGameInfos::Merge(const ChildGameInfos& configured) {
    // This goes first: the next line dereferences the lookup for each game that is left.
    std::erase_if(childGames, [&](const auto& game) { return !configured.GetGameInfoByID(game->gameId); });
    for (const auto& game : childGames) FollowConfiguration(*game, *configured.GetGameInfoByID(game->gameId));
    for (const auto& game : configured.childGames) {
        if (!GetGameInfoByID(game->gameId)) childGames.push_back(game);
    }
}

std::string ChildGameInfos::ToString() const {
    return Json::WriteRecord(*this);
}

}  // namespace felt
