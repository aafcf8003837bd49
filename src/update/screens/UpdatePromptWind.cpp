#include "update/screens/UpdatePromptWind.h"

#include "update/screens/ScreenInstance.h"

namespace felt {
namespace {

UpdatePromptWind::WindType LayoutOf(UpdateGameType type) {
    using enum UpdateGameType;
    const bool hasChoice = type == Optional || type == Increment || type == WholePackage;
    return hasChoice ? UpdatePromptWind::WindType::BothOKCancel : UpdatePromptWind::WindType::OnlyOKBtn;
}

UpdateTipsCfg::Tip OkTitleOf(UpdateGameType type) {
    if (type == UpdateGameType::Error) return UpdateTipsCfg::Reacquire;
    return type == UpdateGameType::UpdateEnd ? UpdateTipsCfg::OK : UpdateTipsCfg::Update;
}

}  // namespace

UpdatePromptWind* UpdatePromptWind::Instance() {
    return ScreenInstance<UpdatePromptWind>::Get();
}

void UpdatePromptWind::ShowUpdateWindow(UpdateGameType updateType, const std::string& showText, Action callOK,
                                        Action callNo, bool isCloseLoad, bool isForce) {
    const UpdateParam param{updateType, std::move(callOK), std::move(callNo), isCloseLoad, isForce};
    if (updateType <= UpdateGameType::WholePackage) ReportShown(param);
    Open(param, OkTitleOf(updateType));
    UpdateTypeCtrl->SetSelectedIndex(static_cast<int>(LayoutOf(updateType)));
    UpdateText->SetText(showText);
    Frame->SetTitle(UpdateTipsCfg::GetTipsLangs()[UpdateTipsCfg::Title]);
}

void UpdatePromptWind::ShowFailure(UpdateGameType failure, bool isCloseLoad, Action retry) {
    ShowUpdateWindow(UpdateGameType::Error, UpdateTipsCfg::GetContentText(failure), std::move(retry), nullptr,
                     isCloseLoad, false);
}

void UpdatePromptWind::CreateWindow() {
    const auto window = CreateComponent("UpdatePromptWind");
    BtnCancel = window->RequireChild<ui::Button>("BtnNoUpGX");
    BtnOK = window->RequireChild<ui::Button>("BtnUdGX");
    Frame = window->RequireChild<ui::Label>("n2");
    UpdateText = window->RequireChild<ui::TextField>("updateText");
    UpdateTypeCtrl = window->GetController("UpdateType");
    if (!UpdateTypeCtrl) throw Error("UpdatePromptWind has no controller UpdateType");
    mWindow = window;
}

}  // namespace felt
