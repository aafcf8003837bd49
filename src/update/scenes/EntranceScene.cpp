#include "update/scenes/EntranceScene.h"

#include <algorithm>
#include <filesystem>

#include "base/Text.h"
#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "core/log/Log.h"
#include "core/log/LoggerManager.h"
#include "engine/system/Application.h"
#include "engine/system/Prefs.h"
#include "net/DickDataMgr.h"
#include "platform/bridge/MorskLib.h"
#include "presentation/images/UiLoaderExtension.h"
#include "resources/ABMgr.h"
#include "update/LocalConfig.h"
#include "update/ScriptHost.h"
#include "update/Steps.h"
#include "update/lists/DoubtfulFiles.h"
#include "update/repair/DamagedBundles.h"
#include "update/screens/CutscenesUI.h"
#include "update/screens/LoadingUI.h"
#include "update/screens/UpdatePromptWind.h"
#include "update/screens/UpdateTipsCfg.h"
#include "update/tasks/BundleRunner.h"
#include "update/tasks/DecompressionTask.h"

namespace felt {
namespace {

using namespace engine;
using Result = HotUpdateRessMgr::Result;

constexpr const char* kSteps[] = {Step::INITHOTUPDATA, Step::INSTALLATIONED, Step::RES_DETECT, Step::DOWNED,
                                  Step::StartGame};

constexpr int kListenerPriority = 2;

constexpr int32_t kInstallationReport = 301;
constexpr int32_t kGameStartReport = 302;

HotUpdateRessMgr& Updates() {
    return *HotUpdateRessMgr::Instance();
}

// The scripts may enter at a step that comes after the list is read.
std::shared_ptr<VerInfo> CurrentList() {
    if (!Updates().verInfo) Updates().RefreshLocalVerInfo();
    return Updates().verInfo;
}

ABInfo::List CarriedFiles() {
    ABInfo::List entries = CurrentList()->files;
    std::erase_if(entries, [](const auto& entry) { return !entry->isCarry; });
    return entries;
}

// When the list cannot be written the game still starts, and the next start does the work again.
void SaveVersion(const Result& result, bool downloaded) {
    // An empty list is a server's mistake: the device would pass for updated and never ask again.
    if (result->remoteVer->files.empty()) return;
    if (downloaded) {
        // Before the list, after which nothing would clear it and the next optional update would be forced.
        Prefs::SetInt(HotUpdateRessMgr::Optional_Type_Key, 0);
        Prefs::Save();
    }
    result->localVer->KeepOnlyFilesOf(*result->remoteVer);
    Guarded([&] { Updates().Save(*result, true, downloaded); });
    Prefs::Save();
}

// They wait for a start at which a server has answered, since the game may well run on them.
ABInfo::List WrongFiles() {
    return Updates().IsUpdateServerNode ? DoubtfulFiles::Settle(CarriedFiles()) : ABInfo::List();
}

}  // namespace

void EntranceScene::OnInit(const Value& param) {
    SceneBase::OnInit(param);
    if (param.IsNone()) return;
    inSceneEvent = param.AsText();
    Log::Debug("--->>>EntranceScene.OnInit|inSceneEvent=" + inSceneEvent);
}

void EntranceScene::OnEnter() {
    SceneBase::OnEnter();
    DetachSteps();
    AttachSteps();
    UiLoaderExtension::Register();

    Updates().isInGame = !inSceneEvent.empty();
    if (Updates().isInGame) return OnHandler(std::make_shared<EventData>(inSceneEvent));
    LoadingUI::Instance()->Show(WhileAlive(this, [this] {
        CutscenesUI::Instance()->Destroy();
        InitHotFixed();
    }));
}

void EntranceScene::OnLeave() {
    DetachSteps();
    SceneBase::OnLeave();
}

// Not through `eventMgr`, which would refuse a listener whose detachment is still waiting.
void EntranceScene::AttachSteps() {
    for (const char* step : kSteps) {
        StepBus().AttachListener(step, Bind(this, &SceneBase::OnHandler), kListenerPriority);
    }
}

void EntranceScene::DetachSteps() {
    for (const char* step : kSteps) StepBus().DetachListener(step, Bind(this, &SceneBase::OnHandler));
}

void EntranceScene::OnHandler(const std::shared_ptr<EventData>& ev) {
    if (!ev) return;
    if (ev->name == Step::INITHOTUPDATA) {
        Log::Warning("----初始化APP-------");
        InstallationApp();
    } else if (ev->name == Step::INSTALLATIONED) {
        Log::Warning("----安装完成-------");
        DownLoadFile();
    } else if (ev->name == Step::RES_DETECT) {
        Log::Warning("----资源检测-------");
        DetectFile();
    } else if (ev->name == Step::DOWNED) {
        CheckDown();
    } else if (ev->name == Step::StartGame) {
        StartGame();
    }
}

void EntranceScene::InitHotFixed() {
    LoadingUI::Instance()->ShowCheckingStep("GetVersion");
    Log::Debug("--->>>EntranceScene|ip=" + AppConst::GetIPAddress());
    Log::Debug("--->>>EntranceScene|device=" + AppConst::GetDeviceUniqueIdentifier());
    Updates().Init([] { QueueStep(Step::INITHOTUPDATA); });
}

void EntranceScene::InstallationApp() {
    DickDataMgr::Instance()->SendDickData(kInstallationReport);
    if (MorskLib* bridge = MorskLib::Instance()) bridge->StartInvokeLoadedpage();
    LoadingUI::Instance()->ShowCheckingStep("CheckResources");
    Updates().GetDecompressionTaskList(CurrentList(), [](const Result& result) {
        result->comparisonInfo->needDecompressionList.empty() ? QueueStep(Step::INSTALLATIONED)
                                                              : Unpack(result);
    });
}

void EntranceScene::Unpack(const Result& result) {
    LoadingUI::Instance()->HideChecking();
    const auto record = [result](const std::shared_ptr<ABInfo>& entry) { result->localVer->Save(entry); };
    const auto finish = [result] {
        SaveVersion(result, false);
        Updates().RefreshLocalVerInfo([] { QueueStep(Step::INSTALLATIONED); });
    };
    const auto runner = BundleRunner::Create(UpdateTipsCfg::GetLanguage("DessResources"),
                                             {record, InstallationFailue, finish});
    for (const auto& entry : result->comparisonInfo->needDecompressionList) {
        entry->isCarry ? runner->AddTask(std::make_shared<DecompressionTask>(entry)) : record(entry);
    }
    Log::LogFormat("检查完成需要安装的文件个数为：{}", runner->allStaskCount);
    runner->OnExecute();
}

void EntranceScene::DownLoadFile() {
    LoadingUI::Instance()->ShowCheckingStep("CheckUpdates");
    const auto settled = Bind(this, &EntranceScene::OnOfferSettled);
    Updates().GetDownList(CurrentList(), settled, settled);
}

void EntranceScene::OnOfferSettled(const Result& result) {
    const ComparisonInfo& comparison = *result->comparisonInfo;
    LoadingUI::Instance()->HideChecking();
    Log::LogFormat("检查需要下载的文件个数:{}个数为：{}", static_cast<int32_t>(comparison.flag),
                   comparison.needDecompressionList.size());

    if (!result->isPutOff) {
        if (comparison.flag == HotUpdateType::WholePackage) {
            Log::Error(LocalConfig().FullPackUrl);
            return Application::OpenUrl(LocalConfig().FullPackUrl);
        }
        if (!comparison.needDecompressionList.empty()) return Download(result);
        // Nothing differs, perhaps because an earlier run was killed just before its last save.
        if (comparison.flag != HotUpdateType::None) SaveVersion(result, true);
    }
    inSceneEvent.clear();
    QueueStep(Step::RES_DETECT);
}

void EntranceScene::Download(const Result& result) {
    const ABInfo::List& entries = result->comparisonInfo->needDecompressionList;
    DoubtfulFiles::AddCarried(entries);

    const auto settled = std::make_shared<DoubtfulFiles::Settled>(entries.size());
    const auto record = [result, settled](const std::shared_ptr<ABInfo>& entry) {
        if (!entry->isCarry) return;
        result->localVer->Save(entry);
        Updates().SaveAfterFile(*result);
        settled->Add(entry->fileName);
        Log::Debug("下载完成：" + entry->fileName);
    };
    const auto fail = [](const std::string& taskName, const std::string& info) {
        Log::Error(" 下载失败 " + taskName + "   " + info);
    };
    const auto finish = [result, settled] {
        SaveVersion(result, true);
        settled->Flush();
        QueueStep(Step::RES_DETECT);
    };
    BundleRunner::Download(entries, Updates().downLoadInfo, {record, fail, finish});
}

void EntranceScene::DetectFile() {
    if (!Updates().verInfo) {
        Log::Error("there is no current file list, so the update starts over");
        return QueueStep(Step::INITHOTUPDATA);
    }
    // An offer whose texts could not be had comes here with its overlay still up.
    LoadingUI::Instance()->HideChecking();

    // When a file and its entry disagree, the fault may be that of a list which a bad server sent.
    WrongFiles().empty() ? RestoreFiles() : Updates().RenewHeldList(RestoreFiles);
}

void EntranceScene::RestoreFiles() {
    ABInfo::List wanted = WrongFiles();
    for (const auto& entry : CarriedFiles()) {
        if (!entry->IsOnDevice() && !ABInfo::Find(wanted, entry->fileName)) wanted.push_back(entry);
    }
    for (const auto& entry : wanted) Log::Warning("Add Res " + entry->LocalPath());
    const auto held = Updates().HeldVersion();
    if (!Updates().downLoadInfo) Updates().downLoadInfo = held;

    const auto record = [](const std::shared_ptr<ABInfo>& entry) {
        DoubtfulFiles::Remove(entry->fileName);
        Log::Debug("下载完成：" + entry->fileName);
    };
    BundleRunner::Download(wanted, held, {record, DownLoadFailue, [] { QueueStep(Step::DOWNED); }});
}

void EntranceScene::CheckDown() {
    if (inSceneEvent.empty()) return Updates().isInGame ? StartGame() : LoadLua();
    UpdatePromptWind::Instance()->ShowUpdateWindow(UpdateGameType::UpdateEnd,
                                                   UpdateTipsCfg::GetContentText(UpdateGameType::UpdateEnd),
                                                   ComUtil::QuitGame, nullptr, true, false);
}

void EntranceScene::LoadLua() {
    LocalGameCfgData& config = LocalConfig();
    const auto list = CurrentList();
    if (list->ver != VerInfo::kNoVersion && list->verNum >= config.varNum && AppConst::IsHotUpdate) {
        config.version = list->ver;
        config.varNum = list->verNum;
    }

    mScriptsFailed = false;
    const auto finish = WhileAlive(this, [this] {
        Log::Warning("加载lua完成");
        if (!mScriptsFailed && !ScriptHost::HasEntry()) {
            for (const std::string& bundle : mNeedLoadLuaAb) DamagedBundles::Suspect(Text::ToLower(bundle));
            mScriptsFailed = true;
        }
        // A damaged script that the start does not need stops nothing, but a server at hand replaces it now.
        const bool damaged = std::ranges::any_of(mNeedLoadLuaAb, DamagedBundles::IsNoted);
        if (mScriptsFailed || (damaged && CanRefetchScripts())) return OnScriptsFailed();
        QueueStep(Step::LoadLuaFinished);
    });
    const auto fail = [](const std::string&, const std::string&) { Log::Error("加载lua失败"); };
    const auto runner = std::make_shared<AsynTask>(false, finish, fail);
    // A runner that goes on past failures reports the failed items with the others.
    runner->taskItemFinished = WhileAlive(this, [this](const std::shared_ptr<ITask>& item) {
        if (item->IsFailure()) mScriptsFailed = true;
    });
    LoadingUI::Instance()->Follow(UpdateTipsCfg::GetLanguage("LoadingScripts"), {runner});
    for (const std::string& bundle : mNeedLoadLuaAb) runner->AddTask(ScriptHost::NewLoadTask(bundle));
    runner->OnExecute();
}

bool EntranceScene::CanRefetchScripts() const {
    return !mScriptsRefetched && Updates().IsUpdateServerNode;
}

// The bundles that are damaged have been noted as doubtful. A server that has answered can replace them at
// once, so the files are looked at once more; after that, or without a server, the game cannot start.
void EntranceScene::OnScriptsFailed() {
    if (!CanRefetchScripts()) return DamagedBundles::TellThePlayer();
    mScriptsRefetched = true;
    for (const std::string& bundle : mNeedLoadLuaAb) {
        ABMgr::Require().UnLoadAB(Text::ToLower(bundle));
        DamagedBundles::Forget(bundle);
    }
    QueueStep(Step::RES_DETECT);
}

void EntranceScene::StartGame() {
    if (MorskLib* bridge = MorskLib::Instance()) bridge->StopInvokeLoadedpage();
    if (Updates().isInGame) {
        LoadingUI::Instance()->HideLoading();
        ScriptHost::GoToSceneLoginScene();
    } else {
        GameCfgMgr::Instance()->Init();
        // Scripts that are damaged and needed at once leave the player before a screen that never changes.
        if (!Guarded(ScriptHost::StartGame)) {
            if (std::ranges::any_of(mNeedLoadLuaAb, DamagedBundles::IsNoted)) DamagedBundles::TellThePlayer();
            return;
        }
    }
    DickDataMgr::Instance()->SendDickData(kGameStartReport);
    LogFrame::LoggerManager::Instance()->SetUploadUrl(LocalConfig().WebApiUrl(AppConst::UploadLogUrl));
    LogFrame::LoggerManager::Instance()->SetUploadVer(LocalConfig().version);
}

void EntranceScene::InstallationFailue(const std::string& taskName, const std::string&) {
    Log::Error("安装文件失败：" + taskName);
}

void EntranceScene::DownLoadFailue(const std::string& taskName, const std::string&) {
    Log::Error("下载文件失败：" + taskName);
}

void EntranceScene::DeleteAllKey(bool delAllFile) {
    if (!delAllFile) return;
    std::error_code ignored;
    std::filesystem::remove_all(Application::PersistentDataPath(), ignored);
    Prefs::DeleteKey(HotUpdateRessMgr::CHANEL_TYPE_KEY);
}

}  // namespace felt
