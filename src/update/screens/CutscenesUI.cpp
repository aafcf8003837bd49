#include "update/screens/CutscenesUI.h"

#include "engine/animation/ArmatureFactory.h"
#include "update/LocalConfig.h"
#include "update/Steps.h"
#include "update/scenes/EntranceScene.h"
#include "update/screens/ScreenInstance.h"

namespace felt {

using namespace engine;

CutscenesUI* CutscenesUI::Instance() {
    return ScreenInstance<CutscenesUI>::Get();
}

void CutscenesUI::Show() {
    mRoot = Screen::Create("StartUp_" + LocalConfig().BackThemeID, "CutscenesWindow");
    Screen::ShowOnTop(mRoot);
}

void CutscenesUI::Play() {
    Screen::LoadGroup(AppConst::GameStartCommon, Bind(this, &CutscenesUI::StartAnim));
}

void CutscenesUI::StartAnim() {
    if (!Guarded([this] { PlayLogo(); })) OnAnimationEventHandler(Armature::kComplete, nullptr);
}

void CutscenesUI::PlayLogo() {
    ArmatureFactory::LoadData("test/logo_animation_ske", "", 0.01f);
    ArmatureFactory::LoadAtlas("test/logo_animation_tex", "", 1);
    _armatureComp = ArmatureFactory::Build("Armature");
    if (!_armatureComp || !mRoot) throw Error("the logo cannot be shown");

    _armatureComp->AddEventListener(Armature::kComplete, Bind(this, &CutscenesUI::OnAnimationEventHandler));
    Screen::Embed(*mRoot, "Anim", Shared(&_armatureComp->Owner()));
    _armatureComp->GetTransform().localScale = {150, 150, 100};
    if (!_armatureComp->Play("newAnimation", 1)) throw Error("the logo cannot be played");
}

void CutscenesUI::OnAnimationEventHandler(const std::string&, const std::shared_ptr<ArmatureEvent>&) {
    StepBus().GotoScene(AppConst::EntranceName, [] { return std::make_shared<EntranceScene>(); });
}

void CutscenesUI::Destroy() {
    Screen::Discard(mRoot);
    ScreenInstance<CutscenesUI>::Clear();
}

}  // namespace felt
