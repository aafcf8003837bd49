/*
 * Stores functions in the static slots of lower floors, so that these can call upward without
 * including the headers of what they call. The slots that lead to a manager look its singleton up
 * at the moment of the call, so wiring can come before the managers exist. Three things do happen
 * at once: the encoding key is read and set, the prefab components are registered, and the desktop
 * services are installed.
 */
#include "app/Wiring.h"

#include "app/Initialization.h"
#include "app/InitializationBindings.h"
#include "app/desktop/Services.h"
#include "base/FileUtils.h"
#include "core/InterchangeableEventListenerMgr.h"
#include "core/SceneMgr.h"
#include "core/log/LoggerManager.h"
#include "engine/assets/AssetLookup.h"
#include "engine/assets/Bundle.h"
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
#include "resources/ABMgr.h"
#include "resources/GameCfgMgr.h"
#include "resources/LoadGroup.h"
#include "resources/ResMgr.h"
#include "script/LoadLuaABTask.h"
#include "script/LuaMgr.h"
#include "update/ScriptHost.h"
#include "update/childgames/ChildGameUpdateCfgMgr.h"
#include "update/repair/DamagedBundles.h"
#include "update/scenes/EntranceScene.h"
#include "update/scenes/StartUpScene.h"
#include "update/screens/LoadingUI.h"
#include "update/screens/UpdatePromptWind.h"

// Each function serves the floor that it names.
namespace felt {
namespace {

void WireBaseAndEngine() {
    FileUtils::SetEncodingKey(engine::Settings::GetText("FileUtils", "key"));
    // Answers null while there is no ResMgr, so a lookup may come before that manager exists.
    engine::AssetLookup::cache = [](const std::string& name) {
        return ResMgr::Instance() ? ResMgr::Instance()->GetAsset(name) : nullptr;
    };
    RegisterPrefabComponents();
}

void WireScenes() {
    SceneMgr::startUpSceneType = [] { return std::make_shared<StartUpScene>(); };
    SceneMgr::entranceSceneType = [] { return std::make_shared<EntranceScene>(); };

    // A reference, since a copy would take the assignments and leave SceneBase::services as it
    // was.
    SceneServices& services = SceneBase::services;
    services.makeLoadItem = MakeLoadItem;
    services.markAssets = [] { ResMgr::Require().PushRes(); };
    services.releaseAssets = [] { ResMgr::Require().UnLoadAll(); };
    services.releasePictures = [] { UiLoaderExtension::JumpSceneCloseTexture(false); };
    // The text is fetched at each showing, so it follows the language of that moment.
    services.showLoading = [](const LoadingUI::Runners& runners) {
        LoadingUI::Instance()->Follow(UpdateTipsCfg::GetLanguage("LoadingScenes"), runners);
    };
}

void WireCore() {
    // The getters are stored uncalled; calling them here would fix whatever instance exists now,
    // perhaps none.
    InterchangeableEventListenerMgr::networkBus = Net::Instance;
    InterchangeableEventListenerMgr::uiBus = UIMgr::Instance;
    LogFrame::LoggerManager::startUpload = LogFrame::PutLogToSvr::PutFileLogThread;
    AsynTask::showRetryPrompt = [](TaskBase::Action retry) {
        UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::LoadError, true, std::move(retry));
    };
    WireScenes();
}

void WireResources() {
    // Both slots lead to the same function, so suspected bundles end up in one place whichever of
    // the two reports them.
    ABMgr::unopened = DamagedBundles::Suspect;
    engine::Bundle::suspect = DamagedBundles::Suspect;
    ResMgr::collectScripts = [] { LuaMgr::Instance()->GC(); };
    GameCfgMgr::loadChildGames = [] { ChildGameUpdateCfgMgr::Instance()->InitInfo(); };
    LocalGameCfgData::languageId = [] { return std::to_string(UpdateTipsCfg::GetLangID()); };
    LocalGameCfgData::setCrashReportLevel = [](int level) {
        CrashReportSdk::Get().SetAutoReportLevel(level);
    };
}

void WireNet() {
    NetHooks::routineHost = UIMgr::Instance;
    // The request is dropped when there is no start-up object.
    NetHooks::reportFrameRate = [](bool on) {
        if (Initialization* startUp = Initialization::Instance()) startUp->IsFrame = on;
    };
    // The return type is spelled out because the two returns have different types. An empty result
    // means that there is no monitor, not a ping of zero.
    NetHooks::lastPing = []() -> std::optional<NetHooks::LastPing> {
        const PhoneStateMgr* monitor = PhoneStateMgr::Instance();
        if (!monitor) return std::nullopt;
        return NetHooks::LastPing{monitor->GetPingBackTime(), monitor->internetReachability()};
    };
}

void WirePlatform() {
    desktop::InstallServices();
    // The generic parameters take whatever types the slot declares, so only the slot names them.
    ToScripts::callMethod = [](const auto& module, const auto& function, const Value::List& args) {
        LuaMgr::Instance()->CallMethod(module, function, args);
    };
}

void WireUpdate() {
    ScriptHost::NewLoadTask = [](const std::string& name) { return std::make_shared<LoadLuaABTask>(name); };
    ScriptHost::HasEntry = [] { return LuaMgr::Instance()->HasEntry(); };
    // Init comes first in the same call, so the host cannot start the game without it.
    ScriptHost::StartGame = [] {
        LuaMgr::Instance()->Init();
        LuaMgr::Instance()->StartGame();
    };
    ScriptHost::GoToSceneLoginScene = [] { LuaMgr::Instance()->GoToSceneLoginScene(); };
}

void WireScript() {
    LuaMgr::startUpObject = Initialization::Instance;
    // Given as a function, so that the script floor can bind the start-up object without knowing
    // its type.
    LuaMgr::bindApp = script::BindInitialization;
}

}  // namespace

void WireFloors() {
    WireBaseAndEngine();
    WireCore();
    WireResources();
    WireNet();
    WirePlatform();
    WireUpdate();
    WireScript();
}

}  // namespace felt
