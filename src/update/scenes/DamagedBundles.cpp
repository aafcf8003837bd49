#include "update/scenes/DamagedBundles.h"

#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "core/log/Log.h"
#include "update/childgames/ChildGameUpdateCfgMgr.h"
#include "update/lists/DoubtfulFiles.h"
#include "update/screens/UpdatePromptWind.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt::DamagedBundles {
namespace {

bool sTellThePlayer = false;

std::shared_ptr<ABInfo> ListedEntry(const std::string& bundleName) {
    HotUpdateRessMgr& updates = *HotUpdateRessMgr::Instance();
    const auto list = updates.verInfo ? updates.verInfo : updates.GetLocalVerInfo();
    return list->GetABDownLoadInfo(bundleName + AppConst::ExtName);
}

// A child game keeps its own record of the bundles that it holds. Forgetting the digest of this one makes
// the game need an update again, which fetches the bundle when the scripts next ask for the game.
bool ForgetChildGameCopy(const ABInfo& entry) {
    const auto& state = ChildGameUpdateCfgMgr::Instance()->childGameInfos;
    if (!state) return false;
    bool held = false;
    for (const auto& game : state->childGames) {
        if (const auto stored = game->GetABInfoByFileName(entry.fileName)) {
            stored->sha1.clear();
            held = true;
        }
    }
    if (held) ChildGameUpdateCfgMgr::Instance()->SaveChildGameInfo();
    return held;
}

}  // namespace

void Unopened(const std::string& bundleName) {
    const auto entry = ListedEntry(bundleName);
    if (!entry) return;
    if (entry->isCarry) {
        Log::Error(fmt::format("bundle {} does not open; it is fetched again when a server answers",
                               entry->fileName));
        DoubtfulFiles::Add(entry->fileName);
    } else if (ForgetChildGameCopy(*entry)) {
        Log::Error(
            fmt::format("bundle {} does not open; it is fetched again with its game", entry->fileName));
    } else {
        return;
    }
    if (sTellThePlayer) TellThePlayer();
}

void TellThePlayerFromNowOn() {
    sTellThePlayer = true;
}

void TellThePlayer() {
    UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::LoadError, true, ComUtil::QuitGame);
}

}  // namespace felt::DamagedBundles
