/*
 * Brings the app up and holds its main object. CreateFirstScene builds that object; the creation
 * hook then sets up logging and settings, adds the managers, initialises them, enters the first
 * scene and starts the recurring chores, in that order because later steps use the managers made
 * earlier. Afterwards each frame handles the Escape key and, if switched on, the frame rate.
 */
#include "app/Initialization.h"

#include "base/Error.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "core/GameMode.h"
#include "core/SceneMgr.h"
#include "core/log/Log.h"
#include "core/log/LoggerManager.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Prefs.h"
#include "net/DickDataMgr.h"
#include "net/ReportSwitches.h"
#include "net/WebUtil.h"
#include "net/session/Net.h"
#include "net/socket/NetworkManager.h"
#include "platform/ads/RewardedVideoAdScene.h"
#include "platform/attribution/AdjustSDK.h"
#include "platform/attribution/AttributionStarter.h"
#include "platform/bridge/MorskLib.h"
#include "platform/device/PhoneStateMgr.h"
#include "platform/helpdesk/AIHelpSDK.h"
#include "presentation/UIMgr.h"
#include "presentation/effects/EffectUtil.h"
#include "presentation/sound/BGMMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "resources/ABMgr.h"
#include "resources/GameCfgMgr.h"
#include "resources/ResMgr.h"
#include "script/LuaMgr.h"
#include "ui/Stage.h"

namespace felt {

using namespace engine;

namespace {

// The public address comes as plain text; a few lines around it at most.
constexpr ComUtil::ReplyLimit kPublicIpReply{64 << 10};

}  // namespace

std::shared_ptr<Initialization> Initialization::CreateFirstScene() {
    const auto core = SceneObject::Create(LocalGameCfgData::kCoreObjectName);
    // The log viewer starts inactive and must exist before Initialization is added, because the
    // creation hook looks for it among the children.
    SceneObject::Create(LocalGameCfgData::kLogViewerName, &core->GetTransform())->SetActive(false);
    const auto startUp = core->AddComponent<Initialization>();
    SceneObject::Create("Attribution")->AddComponent<AttributionStarter>();
    return startUp;
}

void Initialization::OnCreate() {
    // Scripts can reach this hook, and a second set of managers would cut them off from the first.
    if (Instance()) throw Error("the app has started already");

    LogFrame::LoggerManager::Instance()->Init();
    // Comes after the check above, which relies on the instance being unset until a first start.
    SetInstance();
    SwitchLogViewer();
    ApplySettings();

    AddManagers();
    InitManagers();
    SwitchLogViewer();
    DescribeDeviceToTracker();

    EnterFirstScene();
    InitEffectZoom();
    StartChores();
}

void Initialization::OnFrame() {
    if (Input::WentDown(Input::Key::Escape)) LuaMgr::Instance()->ShowExit();
    if (IsFrame) ReportFrameRate();
}

void Initialization::OnDestroy() {
    // The window manager may be gone by now, hence the check.
    if (UIMgr* windows = UIMgr::Instance()) windows->DoDestroy();
    LuaMgr::Instance()->OnDestroy();
}

// Switching off silences script prints, destroys the viewer and lets only exceptions through.
// Switching on again restores the prints and the log but does not bring a destroyed viewer back.
void Initialization::LogValid(bool flag) {
    script::ScriptState::logsPrints = flag;
    if (Transform* viewer = flag ? nullptr : FindLogViewer()) viewer->Owner().Destroy();
    LogStream::SetFilter(flag ? LogKind::Message : LogKind::Exception);
}

Transform* Initialization::FindLogViewer() const {
    return GetTransform().Find(LocalGameCfgData::kLogViewerName);
}

// Only ever shows the viewer. Without the stored key nothing happens; in the editor the key's
// presence is enough, while elsewhere its value must be 1.
void Initialization::SwitchLogViewer() {
    if (!Prefs::HasKey(LocalGameCfgData::openLogKEY)) return;
    if (!Application::kIsEditor && Prefs::GetInt(LocalGameCfgData::openLogKEY) != 1) return;
    if (Transform* viewer = FindLogViewer()) viewer->Owner().SetActive(true);
}

void Initialization::ApplySettings() {
    Application::SetTargetFrameRate(targetFrameRate);
    // Debug mode survives only in the editor; on a device both the member and the shared flag
    // become false, whatever the member was set to.
    AppConst::DebugMode = DebugMode = DebugMode && Application::kIsEditor;
    // Without a packaged configuration the two switches keep the values they had.
    if (const auto packaged = LocalGameCfgData::LoadPackaged()) {
        AppConst::IsHotUpdate = packaged->IsHotUpdate;
        AppConst::IsAnalytics = packaged->IsAnalytics;
    }
    Application::SetKeepScreenAwake(true);
    Application::SetRunInBackground(IsRunInBackground);
}

// Each manager may use the ones before it from its creation hook, and they are updated in this order.
void Initialization::AddManagers() {
    SceneObject& core = Owner();
    core.AddComponent<LogicCore>();
    core.AddComponent<ABMgr>();
    core.AddComponent<ResMgr>();

    core.AddComponent<GameMode>();
    core.AddComponent<SoundMgr>();
    core.AddComponent<BGMMgr>();
    core.AddComponent<SceneMgr>();
    core.AddComponent<UIMgr>();

    core.AddComponent<Net>();
    core.AddComponent<NetworkManager>();
    core.AddComponent<MorskLib>();
    core.AddComponent<AdjustSDK>();
    core.AddComponent<PhoneStateMgr>();
    core.AddComponent<RewardedVideoAdScene>();
    core.AddComponent<AIHelpSDK>();
}

// Needs AddManagers to have run, as ResMgr and UIMgr are reached through the instances it created.
void Initialization::InitManagers() {
    GameCfgMgr::Instance()->Init();
    ResMgr::Instance()->Init();
    UIMgr::Instance()->Init(designResolutionX, designResolutionY);
}

void Initialization::DescribeDeviceToTracker() {
    DickDataMgr& tracker = *DickDataMgr::Instance();
    tracker.DeviceUniqueIdentifier = AppConst::GetDeviceUniqueIdentifier();
    tracker.OperatingSystem = Device::OperatingSystem();
    tracker.DeviceModel = Device::Model();
}

// An app without start-up art still gets its chores, and the reason in its log.
void Initialization::EnterFirstScene() {
    Guarded([] { SceneMgr::Instance()->GoToSceneByName(AppConst::CutscenesName); });
}

void Initialization::InitEffectZoom() {
    constexpr float kDesignedUnit = 0.01388889f;  // a design unit in the world, as the effects were made for
    const Transform& root =
        Scene::Find(fmt::format("/{}/{}", ui::Stage::kObjectName, ui::Stage::kRootObjectName))
            ->GetTransform();
    // The root object must have a parent, since the stage is taken from it.
    const Transform& stage = *root.Parent();
    // The inverse of the stage's scale: a stage scaled by 0.5 gives a zoom of 2.
    ComUtil::StageZoom = 1 / stage.localScale.x;
    // Effects shrink with the stage but do not grow past their designed size. A unit of 0.00694444
    // gives about 0.5, while one of 0.02 would give 1.44 and is held at 1.
    ComUtil::EffectZoom = std::min(1.f, root.localScale.x * stage.WorldScale().x / kDesignedUnit);
    Log::LogFormat("--->>>InitEffectZoom|ComUtil.EffectZoom={:g}", ComUtil::EffectZoom);
}

void Initialization::StartChores() {
    constexpr float kCleanUpPeriod = 80;
    // The first clean-up comes after a full period, not at start-up.
    InvokeRepeating([] { ResMgr::Require().CleanAllGC(); }, kCleanUpPeriod, kCleanUpPeriod);
    RequestPublicIP();
    AppConst::SetIsPing();
}

void Initialization::RequestPublicIP() {
    // This count is what ends the repeated asking, as an empty reply leads straight back here.
    // Without an address to ask, no request is made at all.
    if (CurRequestNum > ReqPublicIPLimit || AppConst::IpInfoUrl().empty()) return;
    ++CurRequestNum;
    ComUtil::RequestText(AppConst::IpInfoUrl(), nullptr,
                         ComUtil::WithoutError(Bind(this, &Initialization::OnPublicIP)), ComUtil::kWebTimeout,
                         kPublicIpReply);
}

void Initialization::OnPublicIP(const std::string& reply) {
    if (reply.empty()) return RequestPublicIP();
    // The service may end its reply with a line break, which would otherwise become part of the
    // stored address.
    AppConst::PublicIP = Text::ReplaceAll(Text::ReplaceAll(reply, "\n", ""), "\r", "");
    if (MorskLib* bridge = MorskLib::Instance()) bridge->SetBuglyUserId("", AppConst::PublicIP);
}

// Adds up frame times until the interval is full, and reports on a later frame from that one
// frame's length, not from an average.
void Initialization::ReportFrameRate() {
    if (timer < updateTimeval) {
        timer += Time::Delta();
    } else if (Time::Delta() > 0) {
        timer = 0;
        // Dividing the time scale by the frame's time gives whole frames per second, rounded down:
        // 1 / 0.03 becomes 33.
        frame = static_cast<int>(Time::Scale() / Time::Delta());
        if (UIMgr* bus = UIMgr::Instance()) bus->QueueEventLua("CSUpdateFPS", frame);
    }
}

}  // namespace felt
