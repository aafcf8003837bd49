#include "update/scenes/DamagedBundles.h"

#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "core/log/Log.h"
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

}  // namespace

void Unopened(const std::string& bundleName) {
    const auto entry = ListedEntry(bundleName);
    if (!entry || !entry->isCarry) return;
    Log::Error(
        fmt::format("bundle {} does not open; it is fetched again when a server answers", entry->fileName));
    DoubtfulFiles::Add(entry->fileName);
    if (sTellThePlayer) TellThePlayer();
}

void TellThePlayerFromNowOn() {
    sTellThePlayer = true;
}

void TellThePlayer() {
    UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::LoadError, true, ComUtil::QuitGame);
}

}  // namespace felt::DamagedBundles
