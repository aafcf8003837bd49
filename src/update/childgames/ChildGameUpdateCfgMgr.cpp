/*
 * Works out which bundles a child game still lacks, downloads them and writes each arrival to the
 * state file. Loading builds a state from the resource configuration and the current file list,
 * then lets a stored state that follows them take its place. Later questions compare that state
 * with the list as it is at that moment. An update computes what is due, shows the loading screen
 * and hands the entries to the bundle runner; the game counts as updated only when the runner has
 * finished.
 */
#include "update/childgames/ChildGameUpdateCfgMgr.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "engine/system/Application.h"
#include "update/LocalConfig.h"
#include "update/screens/LoadingUI.h"
#include "update/tasks/BundleRunner.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {
namespace {

std::string StatePath() {
    return Files::PathInside(engine::Application::PersistentDataPath(),
                             LocalConfig().CollectionIDChildVerFileName());
}

// Null stands for a file that does not read, and the caller then goes on with the state it has
// just built.
std::shared_ptr<ChildGameInfos> ReadState() {
    try {
        return Json::ReadRecord<std::shared_ptr<ChildGameInfos>>(Files::Read(StatePath()));
    } catch (const Error& error) {
        Log::Debug("加载");
        Log::Error(fmt::format("{} does not read and is built anew: {}", StatePath(), error.what()));
        return nullptr;
    }
}

const VerInfo* CurrentList() {
    return HotUpdateRessMgr::Instance()->verInfo.get();
}

}  // namespace

ChildGameUpdateCfgMgr* ChildGameUpdateCfgMgr::Instance() {
    static const auto sInstance = std::make_shared<ChildGameUpdateCfgMgr>();
    return sInstance.get();
}

void ChildGameUpdateCfgMgr::InitInfo() {
    if (GameCfgMgr::Instance()->resCfg && CurrentList()) LoadChildResCfg();
}

void ChildGameUpdateCfgMgr::LoadChildResCfg() {
    const ResCfg* resCfg = GameCfgMgr::Instance()->resCfg.get();
    // Without a configuration or a list this is an empty state rather than null, so lookups simply
    // find no game.
    childGameInfos = GetChildGameInfos(resCfg, CurrentList());
    // Merging with nothing would wipe the record of every download.
    if (!resCfg || !CurrentList()) return;

    const bool hasFile = Files::IsFile(StatePath());
    if (const auto stored = hasFile ? ReadState() : nullptr) {
        stored->Merge(*childGameInfos);
        childGameInfos = stored;
    }
    // A device without child games gets no state file, but one that exists is rewritten even when
    // no game is left.
    if (hasFile || !childGameInfos->childGames.empty()) SaveChildGameInfo();
}

void ChildGameUpdateCfgMgr::SaveChildGameInfo() {
    if (childGameInfos) Guarded([this] { Files::Replace(StatePath(), childGameInfos->ToString()); });
}

std::shared_ptr<ChildGameInfos> ChildGameUpdateCfgMgr::GetChildGameInfos(const ResCfg* resCfg,
                                                                         const VerInfo* verInfo) const {
    auto state = std::make_shared<ChildGameInfos>();
    if (!resCfg || !verInfo) return state;
    for (const auto& configured : resCfg->gameGroups) {
        ChildGameInfo& game = *state->childGames.emplace_back(std::make_shared<ChildGameInfo>());
        game.gameId = configured->gameID;
        // A carried game counts as updated from the start. Any other starts with false, which
        // makes its bundles due whatever their digests say.
        game.isUpdate = game.isCarry = configured->isCarry;
        game.abInfos = GetABInfosByNameList(*resCfg, *verInfo, configured->groups);
    }
    return state;
}

ABInfo::List ChildGameUpdateCfgMgr::GetABInfosByNameList(const ResCfg& resCfg, const VerInfo& verInfo,
                                                         const std::vector<std::string>& groups) const {
    ABInfo::List entries;
    for (const std::string& group : groups) {
        for (const std::string& fileName : resCfg.GetGroupAllABNames(group)) {
            // The state is loaded before the configuration's bundle names are put in lower case.
            auto entry = verInfo.GetABDownLoadInfo(fileName);
            if (!entry) entry = verInfo.GetABDownLoadInfo(Text::ToLower(fileName));
            // The check uses the list's own spelling, so "A.bytes" and "a.bytes" that lead to one
            // entry add it once. The entry is cloned because the state later changes digests,
            // which must not reach the file list.
            if (entry && !ABInfo::Find(entries, entry->fileName)) entries.push_back(entry->Clone());
        }
    }
    return entries;
}

std::shared_ptr<ChildGameInfo> ChildGameUpdateCfgMgr::Game(int32_t gameId) const {
    return childGameInfos ? childGameInfos->GetGameInfoByID(gameId) : nullptr;
}

bool ChildGameUpdateCfgMgr::IsNeedUpdate(int32_t gameId) const {
    const auto game = Game(gameId);
    if (!game) Log::Error(fmt::format("错误的子游戏ID  没有该游戏{}", gameId));
    // An unknown or carried game needs nothing. One that was never updated does, even if none of
    // its bundles is due, until `StartUpdate` has marked it.
    return game && !game->isCarry && (!game->isUpdate || !GetUpdateAbInfos(gameId).empty());
}

ABInfo::List ChildGameUpdateCfgMgr::GetUpdateAbInfos(int32_t gameId) const {
    ABInfo::List due;
    const auto game = Game(gameId);
    if (!game || !CurrentList()) return due;
    for (const auto& held : game->abInfos) {
        const auto current = CurrentList()->GetABDownLoadInfo(held->fileName);
        if (held->isCarry || !current) continue;
        Log::Warning(held->fileName + "   " + current->sha1 + "   " + held->sha1);
        // Before the first update the digests prove nothing, since a fresh state copies them from
        // the list; so all are taken. Afterwards only a difference counts, such as "aa" held
        // against "bb" listed. What is returned is the list's entry, whose digest `Download` then
        // records.
        if (!game->isUpdate || current->sha1 != held->sha1) due.push_back(current);
    }
    return due;
}

void ChildGameUpdateCfgMgr::StartUpdate(int32_t gameId, Action callUpdateOK, const Action&) {
    const ABInfo::List due = GetUpdateAbInfos(gameId);
    if (!Game(gameId)) return;
    Log::LogWarningFormat("{}     ==============", due.size());
    // The callback holds its own copies of the entries and of `callUpdateOK`, so it does not
    // depend on this call's locals.
    if (!due.empty()) return LoadingUI::Instance()->Show([=, this] { Download(gameId, due, callUpdateOK); });
    // With nothing to fetch the game must still be marked, or `IsNeedUpdate` would go on saying
    // yes for a game that was never updated.
    MarkUpdated(gameId);
    if (callUpdateOK) callUpdateOK();
}

void ChildGameUpdateCfgMgr::Download(int32_t gameId, const ABInfo::List& entries, Action done) {
    const auto record = [this](const std::shared_ptr<ABInfo>& entry) {
        if (entry->isCarry || !childGameInfos) return;
        // The new digest goes to each game that lists the bundle, and is saved per bundle, so that
        // a run which stops midway keeps the record of what had arrived.
        childGameInfos->UpdateChildGameABInfoDataByName(*entry);
        SaveChildGameInfo();
        Log::Warning("下载完成：" + entry->fileName);
    };
    const auto finish = [this, gameId, done] {
        // Marked and saved before `done` runs, so that a caller who asks `IsNeedUpdate` from there
        // sees the finished state.
        MarkUpdated(gameId);
        Log::Warning("====================== 更新完毕=========================");
        LoadingUI::Instance()->HideLoading();
        if (done) done();
    };
    BundleRunner::Download(entries, HotUpdateRessMgr::Instance()->HeldVersion(), {record, nullptr, finish});
}

void ChildGameUpdateCfgMgr::MarkUpdated(int32_t gameId) {
    // Looked up by number again, since `LoadChildResCfg` may have replaced the whole state since
    // the download began.
    if (const auto game = Game(gameId)) game->isUpdate = true;
    SaveChildGameInfo();
}

}  // namespace felt
