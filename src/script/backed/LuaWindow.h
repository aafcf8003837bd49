#pragma once

#include <string>

#include "presentation/BaseUI.h"
#include "script/backed/PeerTable.h"

namespace felt::TzSupportLua {

// A window written in a script. Each hook runs BaseUI's part and then the script's, except that OnHide
// asks the script first, and that a script's animation takes the place of BaseUI's.
class LuaWindow : public BaseUI, public ILuaNeedExtendCS {
public:
    static constexpr const char* OnInitFunName = "OnInit";
    static constexpr const char* DoHideAnimationFunName = "DoHideAnimation";
    static constexpr const char* DoShowAnimationFunName = "DoShowAnimation";
    static constexpr const char* OnShownFunName = "OnShown";
    static constexpr const char* OnHideFunName = "OnHide";
    static constexpr const char* OnDestroyFunName = "OnDestroy";
    static constexpr const char* OnBtnCloseFunName = "OnBtnClose";
    static constexpr const char* OnHandlerFunName = "OnHandler";
    static constexpr const char* OnBtnClickFunName = "OnBtnClick";
    static constexpr const char* UpdateLanguageFunName = "UpdateLanguageShow";

    // The script sets these before the first show.
    std::string packName;
    std::string resName;
    bool isNeedHideAnimation = false;
    bool isNeedShowAnimation = false;

    std::string windName;  // in the window manager

    void SetLuaTalbe(const script::ScriptTable& table) override;

    std::string PackName() const override { return packName; }
    std::string ResName() const override { return resName; }

    // Lets go of the script's table, which usually holds the window in turn.
    void Dispose() override;

protected:
    // Gives the table the content's children as "Objs" and its controllers as "ctrls".
    void OnInit() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;
    bool IsNeedShowAnimation() const override { return isNeedShowAnimation; }
    bool IsNeedHideAnimation() const override { return isNeedHideAnimation; }
    void OnDestroy() override;
    void OnShown(const Value& param) override;
    void OnBtnClose() override;
    void OnBtnClick(const std::shared_ptr<ui::EventContext>& context) override;
    void OnHandler(const std::shared_ptr<EventData>& eventData) override;
    void UpdateLanguageShow() override;

private:
    PeerTable mLuatable;
};

}  // namespace felt::TzSupportLua
