#include "app/Wiring.h"

#include "app/Initialization.h"
#include "app/InitializationBindings.h"
#include "app/desktop/Services.h"
#include "base/FileUtils.h"
#include "core/EventListenerMgr.h"
#include "core/SceneMgr.h"
#include "core/log/LoggerManager.h"
#include "engine/assets/AssetLookup.h"
#include "engine/system/Settings.h"
#include "net/NetHooks.h"
#include "net/PutLogToSvr.h"
#include "net/session/Net.h"
#include "platform/ToScripts.h"
#include "platform/bridge/CrashReportSdk.h"
#include "platform/device/PhoneStateMgr.h"
#include "presentation/PrefabComponents.h"
#include "presentation/UIMgr.h"
#include "presentation/images/UiLoaderExtension.h"
#include "resources/GameCfgMgr.h"
#include "resources/LoadGroup.h"
#include "resources/ResMgr.h"
#include "script/LoadLuaABTask.h"
#include "script/LuaMgr.h"
#include "update/ScriptHost.h"
#include "update/childgames/ChildGameUpdateCfgMgr.h"
#include "update/scenes/EntranceScene.h"
#include "update/scenes/StartUpScene.h"
#include "update/screens/LoadingUI.h"
#include "update/screens/UpdatePromptWind.h"

namespace felt {
namespace {

void WireUpdateFlow() {
    SceneMgr::startUpSceneType = [] { return std::make_shared<StartUpScene>(); };
    SceneMgr::entranceSceneType = [] { return std::make_shared<EntranceScene>(); };
    SceneBase::services.showLoading = [](const LoadingUI::Runners& runners) {
        LoadingUI::Instance()->Follow(UpdateTipsCfg::GetLanguage("LoadingScenes"), runners);
    };
    AsynTask::showRetryPrompt = [](TaskBase::Action retry) {
        UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::LoadError, true, std::move(retry));
    };
    LocalGameCfgData::languageId = [] { return std::to_string(UpdateTipsCfg::GetLangID()); };
    GameCfgMgr::loadChildGames = [] { ChildGameUpdateCfgMgr::Instance()->InitInfo(); };

    ScriptHost::NewLoadTask = [](const std::string& name) { return std::make_shared<LoadLuaABTask>(name); };
    ScriptHost::StartGame = [] {
        LuaMgr::Instance()->Init();
        LuaMgr::Instance()->StartGame();
    };
    ScriptHost::GoToSceneLoginScene = [] { LuaMgr::Instance()->GoToSceneLoginScene(); };
}

}  // namespace

void WireFloors() {
    InterchangeableEventListenerMgr::uiBus = UIMgr::Instance;
    LuaMgr::startUpObject = Initialization::Instance;
    LuaMgr::bindApp = script::BindInitialization;
    ResMgr::collectScripts = [] { LuaMgr::Instance()->GC(); };
    FileUtils::SetEncodingKey(engine::Settings::GetText("FileUtils", "key"));
    InterchangeableEventListenerMgr::networkBus = &Net::Instance;

    SceneBase::services.makeLoadItem = MakeLoadItem;
    SceneBase::services.markAssets = [] { ResMgr::Require().PushRes(); };
    SceneBase::services.releaseAssets = [] { ResMgr::Require().UnLoadAll(); };
    SceneBase::services.releasePictures = [] { UiLoaderExtension::JumpSceneCloseTexture(false); };
    engine::AssetLookup::cache = [](const std::string& name) {
        return ResMgr::Instance() ? ResMgr::Instance()->GetAsset(name) : nullptr;
    };
    RegisterPrefabComponents();
    LogFrame::LoggerManager::startUpload = LogFrame::PutLogToSvr::PutFileLogThread;
    NetHooks::routineHost = UIMgr::Instance;
    NetHooks::reportFrameRate = [](bool on) {
        if (Initialization* startUp = Initialization::Instance()) startUp->IsFrame = on;
    };

    desktop::InstallServices();
    ToScripts::callMethod = [](const auto& module, const auto& function, const Value::List& args) {
        LuaMgr::Instance()->CallMethod(module, function, args);
    };
    LocalGameCfgData::setCrashReportLevel = [](int level) {
        CrashReportSdk::Get().SetAutoReportLevel(level);
    };
    NetHooks::lastPing = []() -> std::optional<NetHooks::LastPing> {
        const PhoneStateMgr* monitor = PhoneStateMgr::Instance();
        if (!monitor) return std::nullopt;
        return NetHooks::LastPing{monitor->GetPingBackTime(), monitor->internetReachability()};
    };
    WireUpdateFlow();
}

}  // namespace felt
