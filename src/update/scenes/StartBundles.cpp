#include "update/scenes/StartBundles.h"

#include "base/Files.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/assets/Bundle.h"
#include "engine/system/Application.h"
#include "net/WebUtil.h"
#include "resources/CompressHelper.h"
#include "update/LocalConfig.h"
#include "update/lists/DoubtfulFiles.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt::StartBundles {
namespace {

using namespace engine;

// Empty for a name that is not plain.
std::string PersistentPath(const std::string& fileName) {
    return Files::IsPlainName(fileName) ? Files::PathInside(Application::PersistentDataPath(), fileName) : "";
}

bool IsInItsBundle(const ResInfoData& asset) {
    const auto bundle = Bundle::Open(PersistentPath(asset.ABName + AppConst::ExtName));
    return bundle && bundle->Has(asset.name);
}

// The entrance scene unpacks a newer app whole. Any other app may be behind the device's list.
bool AppMayBeOutdated() {
    const auto list = HotUpdateRessMgr::Instance()->GetLocalVerInfo();
    return !list->files.empty() && list->verNum >= LocalConfig().varNum;
}

void LogFailure(const std::string& fileName, const std::string& reason) {
    Log::Error(fmt::format("cannot unpack {} from the installed app: {}", fileName, reason));
}

}  // namespace

const Names& Groups() {
    static const Names sGroups = {AppConst::GameStartCommon, AppConst::EntrancePackName};
    return sGroups;
}

Names FilesOf(const Names& groups) {
    Names files;
    for (const std::string& group : groups) {
        for (const std::string& bundle : GameCfgMgr::Instance()->GetResABs(group)) {
            files.push_back(bundle + AppConst::ExtName);
        }
    }
    return files;
}

Names Missing() {
    Names files = FilesOf(Groups());
    std::erase_if(files, [](const std::string& file) { return Files::IsFile(PersistentPath(file)); });
    return files;
}

bool AreUsable() {
    GameCfgMgr& config = *GameCfgMgr::Instance();
    for (const std::string& name : Groups()) {
        const auto group = config.GetGroupInfo(name);
        if (!group) return false;
        for (const std::string& key : group->keys) {
            const auto asset = config.GetResInfo(key);
            if (asset && !asset->isRes && !IsInItsBundle(*asset)) return false;
        }
    }
    return true;
}

void Store(const std::string& fileName, const std::string& container) {
    try {
        const std::string path = Files::PathInside(Application::PersistentDataPath(), fileName);
        if (AppMayBeOutdated()) DoubtfulFiles::Add(fileName);
        CompressHelper::DecompressBytesLZMA(container, path);
    } catch (const std::exception& error) {
        LogFailure(fileName, error.what());
    }
}

void Unpack(Names fileNames, std::function<void()> action) {
    if (fileNames.empty()) {
        if (action) action();
        return;
    }
    const std::string fileName = fileNames.front();
    fileNames.erase(fileNames.begin());
    const auto onAnswer = [fileName, fileNames, action](const std::shared_ptr<WebRequest>& answer) {
        if (answer && answer->Error().empty()) {
            Store(fileName, answer->TakeBytes());
        } else {
            LogFailure(fileName, answer ? answer->Error() : "timeout");
        }
        Unpack(fileNames, action);
    };
    ComUtil::Load(AppConst::SourceResPathUrl() + "/" + fileName, onAnswer, ComUtil::kPackagedFile);
}

}  // namespace felt::StartBundles

namespace felt::ComUtil {

void DecompressBytesStartUseAsset(const std::vector<std::string>& scenePackNames,
                                  std::function<void()> action) {
    StartBundles::Unpack(StartBundles::FilesOf(scenePackNames), std::move(action));
}

}  // namespace felt::ComUtil
