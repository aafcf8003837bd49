#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/InterchangeableEventListenerMgr.h"
#include "engine/tween/Tween.h"
#include "ui/Window.h"

namespace felt {

// The base of every window that UIMgr shows. Its content comes from a package and covers the screen.
// The content's direct children whose names begin with "Btn" are wired to OnBtnClick, and the button
// "BtnClose" also to OnBtnClose.
class BaseUI : public ui::Window {
public:
    // Made at initialisation and emptied at each hide.
    std::shared_ptr<InterchangeableEventListenerMgr> eventMgr;
    // Stays above the other windows.
    bool isShowPeak = false;
    // Is spared by hide lists and by hiding or deleting all windows.
    bool isDotDel = false;

    virtual std::string PackName() const = 0;
    virtual std::string ResName() const { return "Main"; }

    // The parameter of the last show.
    void SetData(Value param) { mParamData = std::move(param); }
    const Value& GetData() const { return mParamData; }

    void Refresh() { OnShown(); }
    void UpdateLanguage() { UpdateLanguageShow(); }

    void OnShown() override;

    // A failure in OnDestroy is logged, and the window still ends.
    void Dispose() override;

protected:
    // Throws when the package has no such item.
    void OnInit() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;

    virtual bool IsNeedShowAnimation() const { return true; }
    virtual bool IsNeedHideAnimation() const { return true; }

    virtual void OnDestroy() {}
    virtual void OnShown(const Value& /*param*/) {}
    virtual void OnBtnClose() {}
    virtual void OnBtnClick(const std::shared_ptr<ui::EventContext>& /*context*/) {}
    // The default callback of `eventMgr`.
    virtual void OnHandler(const std::shared_ptr<EventData>& /*ev*/) {}
    virtual void UpdateLanguageShow() {}

    std::string btnNameStartsWith = "Btn";
    std::string mCloseBtnName = "BtnClose";
    // The content's direct children and its controllers, by name.
    std::map<std::string, std::shared_ptr<ui::Widget>> UIObjs;
    std::map<std::string, std::shared_ptr<ui::Controller>> UICtrls;

private:
    void OnRemoved() override;
    void WireContent(const ui::Component& pane);
    void FinishShowAnimation();
    void StopAnimations();

    Value mParamData;
    std::shared_ptr<engine::Tween> mShowTween;
    std::shared_ptr<engine::Tween> mHideTween;
    bool mDisposing = false;
};

}  // namespace felt
