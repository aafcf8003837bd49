#include "update/scenes/StartUpScene.h"

#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/web/WebRequest.h"
#include "net/WebUtil.h"
#include "ui/package/Package.h"
#include "update/LocalConfig.h"
#include "update/scenes/StartBundles.h"
#include "update/screens/CutscenesUI.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {
namespace {

constexpr const char* kBuiltInFolder = "StartData/";

bool AppIsNewerThanDevice() {
    const auto record = LocalGameCfgData::LoadPackaged();
    if (!record) return true;
    const int32_t held = HotUpdateRessMgr::Instance()->GetLocalVerInfo()->verNum;
    Log::LogFormat("--->>>StartUpScene|OnEnter vInfo.verNum={} localdata.varNum={}", held, record->varNum);
    return held < record->varNum;
}

}  // namespace

void StartUpScene::OnEnter() {
    SceneBase::OnEnter();
    Log::Debug("--->>>StartUpScene:OnEnter");
    TryAddUiRes([] {
        CutscenesUI::Instance()->Show();
        const auto onAnswer = [](const std::shared_ptr<engine::WebRequest>& answer) {
            answer ? OnPackagedConfiguration(answer->TakeBytes()) : LoadStartUseAbEnd();
        };
        ComUtil::Load(AppConst::SourceResPathUrl() + "/" + AppConst::CoreDef::CfgABName, onAnswer,
                      ComUtil::kPackagedFile);
    });
}

void StartUpScene::TryAddUiRes(const std::function<void()>& action) {
    if (ui::Package::Find(PackageName)) return;
    ui::Package::Add(kBuiltInFolder + PackageName);
    if (action) action();
}

void StartUpScene::OnPackagedConfiguration(const std::string& bytes) {
    if (!GameCfgMgr::Instance()->resCfg || AppIsNewerThanDevice()) return MoveRes(bytes, LoadStartUseAbEnd);
    if (AppConst::DebugMode) return LoadStartUseAbEnd();

    // The app's own set always fits together, and the update puts the device's files back afterwards.
    StartBundles::Unpack(StartBundles::Missing(), [bytes] {
        StartBundles::AreUsable() ? LoadStartUseAbEnd() : MoveRes(bytes, LoadStartUseAbEnd);
    });
}

void StartUpScene::MoveRes(const std::string& bytes, const std::function<void()>& action) {
    if (AppConst::DebugMode) return action();
    StartBundles::Store(AppConst::CoreDef::CfgABName, bytes);
    GameCfgMgr::Instance()->Init();
    ComUtil::DecompressBytesStartUseAsset(StartBundles::Groups(), action);
}

void StartUpScene::LoadStartUseAbEnd() {
    CutscenesUI::Instance()->Play();
}

}  // namespace felt
