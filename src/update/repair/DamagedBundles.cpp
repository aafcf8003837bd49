#include "update/scenes/DamagedBundles.h"

#include <set>

#include "base/Text.h"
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
std::set<std::string> sNoted;  // lower-case bundle names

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

// True when the bundle is an entry of the device's list, which is then fetched again.
bool Note(const std::string& bundleName, std::string_view what) {
    const auto entry = ListedEntry(bundleName);
    if (!entry) return false;
    if (entry->isCarry) {
        Log::Error(
            fmt::format("bundle {} {}; it is fetched again when a server answers", entry->fileName, what));
        DoubtfulFiles::Add(entry->fileName);
    } else if (ForgetChildGameCopy(*entry)) {
        Log::Error(fmt::format("bundle {} {}; it is fetched again with its game", entry->fileName, what));
    } else {
        return false;
    }
    sNoted.insert(Text::ToLower(bundleName));
    return true;
}

}  // namespace

void Unopened(const std::string& bundleName) {
    if (Note(bundleName, "does not open") && sTellThePlayer) TellThePlayer();
}

void Damaged(const std::string& bundleName) {
    Note(bundleName, "is damaged");
}

bool IsNoted(const std::string& bundleName) {
    return sNoted.contains(Text::ToLower(bundleName));
}

void Forget(const std::string& bundleName) {
    sNoted.erase(Text::ToLower(bundleName));
}

void TellThePlayerFromNowOn() {
    sTellThePlayer = true;
}

void TellThePlayer() {
    UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::LoadError, true, ComUtil::QuitGame);
}

}  // namespace felt::DamagedBundles
