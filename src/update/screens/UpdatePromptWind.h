#pragma once

#include "ui/widgets/TextField.h"
#include "update/screens/UpdateDialog.h"

namespace felt {

// The prompt of the start-up flow: a text, and one or two buttons whose titles follow from an update type.
class UpdatePromptWind final : public UpdateDialog {
public:
    enum class WindType { BothOKCancel = 0, OnlyOKBtn = 1 };

    static UpdatePromptWind* Instance();

    // Either callback may be empty.
    void ShowUpdateWindow(UpdateGameType updateType, const std::string& showText, Action callOK,
                          Action callNo, bool isCloseLoad, bool isForce);

    // Tells of a failure, which is Error or LoadError, with one button to try again.
    void ShowFailure(UpdateGameType failure, bool isCloseLoad, Action retry);

    void CreateWindow() override;

private:
    std::shared_ptr<ui::Label> Frame;
    std::shared_ptr<ui::TextField> UpdateText;
    std::shared_ptr<ui::Controller> UpdateTypeCtrl;
};

}  // namespace felt
