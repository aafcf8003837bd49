/*
 * Runs a window from the creation of its content to its disposal. OnInit builds the content and
 * wires its buttons; DoShowAnimation scales the window up and ends in OnShown, which hands the
 * stored parameter to the subclass; DoHideAnimation scales it down before the base class hides it.
 * Both tweens are kept in members so that StopAnimations can end them at a new show, a removal or
 * the disposal.
 */
#include "presentation/BaseUI.h"

#include "core/GamUtil.h"
#include "ui/Root.h"
#include "ui/Stage.h"
#include "ui/package/Package.h"
#include "ui/widgets/Button.h"

namespace felt {
namespace {

using engine::Tween;

constexpr int kListenerPriority = 1;
constexpr float kAnimationSeconds = 0.3f;

void CloseModalWait() {
    if (!ui::Stage::modalWaiting.empty()) ui::Root::Instance()->CloseModalWait();
}

}  // namespace

void BaseUI::OnShown() {
    const auto self = Shared(this);
    Window::OnShown();
    visible = true;
    // Passes a separate Value, so a SetData inside the hook does not replace the one being read.
    OnShown(Value(mParamData));
}

void BaseUI::Dispose() {
    // The flag is set before any work, so a Dispose called from OnDestroy returns at once.
    if (std::exchange(mDisposing, true)) return;
    const auto self = Shared(this);
    Guarded([this] { OnDestroy(); });
    Window::Dispose();
    StopAnimations();
    if (eventMgr) eventMgr->RemoveAll();
    mParamData = {};
    UIObjs.clear();
    UICtrls.clear();
}

void BaseUI::OnInit() {
    eventMgr =
        std::make_shared<InterchangeableEventListenerMgr>(Bind(this, &BaseUI::OnHandler), kListenerPriority);
    Window::OnInit();

    const auto content = ui::Package::CreateObject(PackName(), ResName());
    if (!content) throw Error("不存在包名：{}/ResName = {}", PackName(), ResName());
    const auto pane = std::dynamic_pointer_cast<ui::Component>(content);
    SetContentPane(pane);
    SetScale(Vec2(1));
    MakeFullScreen();
    if (pane) {
        WireContent(*pane);
    } else {
        LogStream::Error("创建物体失败");
    }
    SetPivot(GamUtil::CenterPivot);
}

void BaseUI::OnHide() {
    Window::OnHide();
    if (eventMgr) eventMgr->RemoveAll();
}

void BaseUI::DoShowAnimation() {
    StopAnimations();
    if (!IsNeedShowAnimation()) {
        SetScale(Vec2(1));
        // Without an animation OnShown runs inside this call, otherwise only when the tween
        // completes.
        return OnShown();
    }
    if (!ui::Stage::modalWaiting.empty()) ui::Root::Instance()->ShowModalWait();
    SetScale(GamUtil::UIStartScale);
    mShowTween = Tween::To(Scale(), Vec2(1), kAnimationSeconds, Bind(this, &BaseUI::SetScale));
    mShowTween->SetEase(engine::Ease::OutBounce)
        .SetUnscaled(true)
        .SetTarget(Shared(this))
        .OnComplete(Bind(this, &BaseUI::FinishShowAnimation));
}

void BaseUI::DoHideAnimation() {
    if (!IsNeedHideAnimation()) return HideImmediately();
    if (mHideTween) return;
    mHideTween = Tween::To(Scale(), Vec2(0), kAnimationSeconds, Bind(this, &BaseUI::SetScale));
    // The member stays set after completion, and further hides are ignored, until StopAnimations
    // clears it and puts the scale back to 1.
    mHideTween->OnComplete(WhileAlive(this, [this] { Window::DoHideAnimation(); }));
}

void BaseUI::OnRemoved() {
    StopAnimations();
    Window::OnRemoved();
}

void BaseUI::WireContent(const ui::Component& pane) {
    if (const auto close = pane.GetChild<ui::Button>(mCloseBtnName)) {
        close->OnClick().Add(WhileAlive(this, [this](const auto&) { OnBtnClose(); }));
    }
    for (const auto& child : pane.Children()) {
        // Of children that share a name, the map keeps the last, but each one with the prefix is
        // wired.
        UIObjs[child->name] = child;
        if (child->name.starts_with(btnNameStartsWith)) child->OnClick().Add(Bind(this, &BaseUI::OnBtnClick));
    }
    for (const auto& controller : pane.Controllers()) UICtrls[controller->Name()] = controller;
}

void BaseUI::FinishShowAnimation() {
    // Cleared first, so that a StopAnimations during OnShown does not close the modal wait again.
    mShowTween = nullptr;
    CloseModalWait();
    OnShown();
}

// A tween that outlived its show or hide would act on the next one, or leave the modal wait up for good.
void BaseUI::StopAnimations() {
    // A show tween that is still held means that FinishShowAnimation has not yet closed the modal
    // wait.
    if (mShowTween) CloseModalWait();
    for (auto* tween : {&mShowTween, &mHideTween}) {
        if (!*tween) continue;
        std::exchange(*tween, nullptr)->Kill();
        SetScale(Vec2(1));
    }
}

}  // namespace felt
