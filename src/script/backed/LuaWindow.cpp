/*
 * Runs a window whose behaviour is written in a script, on top of BaseUI. Hooks run the base part
 * and then the script's, but OnHide turns this round and OnBtnClose calls the script alone. The
 * two animation methods choose between no animation, the script's and the base's. Dispose releases
 * the table as its last step.
 */
#include "script/backed/LuaWindow.h"

#include "base/ScopeExit.h"

namespace felt::TzSupportLua {

void LuaWindow::SetLuaTalbe(const script::ScriptTable& table) {
    mLuatable.Bind(table, {OnInitFunName, DoHideAnimationFunName, DoShowAnimationFunName, OnShownFunName,
                           OnHideFunName, OnDestroyFunName, OnBtnCloseFunName, OnHandlerFunName,
                           OnBtnClickFunName, UpdateLanguageFunName});
}

void LuaWindow::Dispose() {
    const ScopeExit release([self = Shared(this)] { self->mLuatable.Release(); });
    BaseUI::Dispose();
}

void LuaWindow::OnInit() {
    BaseUI::OnInit();
    // Both fields are set before the hook, so the script's OnInit can already use them.
    mLuatable.Table().Set("Objs", UIObjs);
    mLuatable.Table().Set("ctrls", UICtrls);
    mLuatable.Call(OnInitFunName, this);
}

void LuaWindow::OnHide() {
    // Keeps the window alive for the base call, in case the script lets go of it.
    const auto self = Shared(this);
    mLuatable.Call(OnHideFunName, this);
    BaseUI::OnHide();
}

void LuaWindow::DoShowAnimation() {
    if (!IsNeedShowAnimation()) return BaseUI::OnShown();
    if (!mLuatable.Has(DoShowAnimationFunName)) return BaseUI::DoShowAnimation();
    // The script's function replaces the base animation, and nothing here calls OnShown
    // afterwards; that is left to the script.
    mLuatable.Call(DoShowAnimationFunName, this, GetData());
}

void LuaWindow::DoHideAnimation() {
    // Without an animation the window is hidden at once, and the script's function is not asked.
    if (!IsNeedHideAnimation()) return HideImmediately();
    if (!mLuatable.Has(DoHideAnimationFunName)) return BaseUI::DoHideAnimation();
    mLuatable.Call(DoHideAnimationFunName, this);
}

void LuaWindow::OnDestroy() {
    BaseUI::OnDestroy();
    mLuatable.Call(OnDestroyFunName, this);
}

void LuaWindow::OnShown(const Value& param) {
    BaseUI::OnShown(param);
    mLuatable.Call(OnShownFunName, this, param);
}

void LuaWindow::OnBtnClose() {
    mLuatable.Call(OnBtnCloseFunName, this);
}

void LuaWindow::OnBtnClick(const std::shared_ptr<ui::EventContext>& context) {
    BaseUI::OnBtnClick(context);
    mLuatable.Call(OnBtnClickFunName, this, context);
}

void LuaWindow::OnHandler(const std::shared_ptr<EventData>& eventData) {
    BaseUI::OnHandler(eventData);
    mLuatable.Call(OnHandlerFunName, this, eventData);
}

void LuaWindow::UpdateLanguageShow() {
    BaseUI::UpdateLanguageShow();
    mLuatable.Call(UpdateLanguageFunName, this);
}

}  // namespace felt::TzSupportLua
