#pragma once

#include "ui/widgets/Button.h"
#include "update/screens/Screen.h"
#include "update/screens/UpdateTipsCfg.h"

namespace felt {

// What the two dialogs of the update flow share: a component that is made at the first show and kept, and
// two buttons, of which only the last show's callbacks are live. Main thread only.
class UpdateDialog : public Object {
public:
    using Action = std::function<void()>;

    struct UpdateParam {
        UpdateGameType updateType = UpdateGameType::None;
        Action callOK;
        Action callNo;
        bool isCloseLoad = false;  // hides the loading bar until a button is pressed
        bool isForce = false;
    };

    // Builds the component; throws when the package or one of the children is missing.
    virtual void CreateWindow() = 0;

    void HideUpdateWindow() { Screen::HideAtBottom(mWindow); }

protected:
    static Screen::Ptr CreateComponent(const std::string& name);
    static void ReportShown(const UpdateParam& param);

    // Brings the dialog to the front. Either button hides it again, but for the OK of a whole package.
    void Open(const UpdateParam& param, UpdateTipsCfg::Tip okTitle);

    Screen::Ptr mWindow;
    std::shared_ptr<ui::Button> BtnOK;
    std::shared_ptr<ui::Button> BtnCancel;

private:
    void Wire(ui::Button& button, UpdateTipsCfg::Tip title, Action callback, bool hides);

    int64_t mShowCount = 0;
};

}  // namespace felt
