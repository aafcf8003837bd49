#include "update/screens/UpdateDialog.h"

#include "core/AppConst.h"
#include "update/screens/LoadingUI.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {

Screen::Ptr UpdateDialog::CreateComponent(const std::string& name) {
    const std::string group = AppConst::GameStartCommon;
    return Screen::Create(group + "_" + Screen::ThemeOf(group), name);
}

void UpdateDialog::ReportShown(const UpdateParam& param) {
    HotUpdateRessMgr& updates = *HotUpdateRessMgr::Instance();
    updates.HotUpdateDick(HotUpdateRessMgr::kPromptShown,
                          updates.GetPhpUpdateGameType(param.updateType, param.isForce));
}

void UpdateDialog::Open(const UpdateParam& param, UpdateTipsCfg::Tip okTitle) {
    LoadingUI& loading = *LoadingUI::Instance();
    loading.HideChecking();
    if (param.isCloseLoad) {
        loading.SetIsLoadingProgress(true);
        loading.ShowProgress(false);
    }
    if (!Exists(mWindow)) CreateWindow();
    Screen::ShowOnTop(mWindow);
    ++mShowCount;

    const bool wholePackage = param.updateType == UpdateGameType::WholePackage;
    const bool cancelQuits = param.updateType == UpdateGameType::Increment || (wholePackage && param.isForce);
    Wire(*BtnOK, okTitle, param.callOK, !wholePackage);
    Wire(*BtnCancel, cancelQuits ? UpdateTipsCfg::Exit : UpdateTipsCfg::Later, param.callNo, true);
}

void UpdateDialog::Wire(ui::Button& button, UpdateTipsCfg::Tip title, Action callback, bool hides) {
    button.SetTitle(UpdateTipsCfg::GetTipsLangs()[title]);
    button.OnClick().Clear();
    button.OnClick().Add(WhileAlive(this, [this, callback, hides](const std::shared_ptr<ui::EventContext>&) {
        const int64_t answered = mShowCount;
        if (callback) Guarded(callback);
        // A retry that fails at once has already put the next question.
        if (mShowCount != answered) return;
        if (hides) HideUpdateWindow();
        if (LoadingUI::Instance()->IsLoadingProgress()) LoadingUI::Instance()->ShowProgress(true);
    }));
}

}  // namespace felt
