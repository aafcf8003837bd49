#pragma once

#include <optional>
#include <vector>

#include "core/EventData.h"
#include "core/task/TaskBase.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/TextField.h"
#include "update/screens/Screen.h"
#include "update/screens/UpdateTipsCfg.h"

namespace felt {

// The loading screen of the start and of every scene change, and the "Checking" overlay that is up while the
// updater waits for a server. While the screen exists it turns the end of script loading into "StartGame".
// A call that needs a part which does not exist is ignored. Main thread only.
class LoadingUI : public Object {
public:
    using Action = std::function<void()>;
    using Runners = std::vector<std::shared_ptr<TaskBase>>;

    // Made at its first use, and anew after Destroy.
    static LoadingUI* Instance();

    // Loads the screen's resource group, shows the screen on top and calls `callback`, which follows also
    // when the screen cannot be built. Does nothing while there is no resource configuration.
    void Show(Action callback);

    // Starts the bar from 0. It follows the runners' average progress, or without a list runs to `value` in
    // `time` seconds.
    void UpdateLoadingShow(const std::string& showLab, float value, float time,
                           std::optional<Runners> taskList = std::nullopt);
    void Follow(const std::string& label, Runners runners);

    void SetProgressBarValue(float value);

    // The bar and its text.
    void ShowProgress(bool bIsShow);

    // Whether a prompt has hidden the bar, so that its buttons show it again.
    bool IsLoadingProgress() const { return bIsLoadingProgress; }
    void SetIsLoadingProgress(bool value) { bIsLoadingProgress = value && Exists(mProgress); }

    void HideLoading();
    void DestroyLoading();

    void ShowChecking(const std::string& str, const std::string& fontName);
    // With the label of a step, such as "GetVersion". A failure is logged, so that the step still runs.
    void ShowCheckingStep(const std::string& key);
    void HideChecking();
    void DestroyChecking();

    void Hide();
    void Destroy();

    // As UpdatePromptWind's.
    void ShowUpdateWindow(UpdateGameType updateType, const std::string& showText, Action callOK,
                          Action callNo, bool isCloseLoad, bool isForce);

    const UpdateTipsCfg::Tips& GetTiShiType() const { return UpdateTipsCfg::GetTipsLangs(); }
    void Test(const std::shared_ptr<EventData>& /*ev*/) {}

private:
    void _Show();
    void CreateLoading();
    void CreateChecking();
    static int GetTaskListProgress(const Runners& taskList);
    void ShowPercentage(int percentage);
    void UpdateProgress();
    void RemoveLoadingTrigger();
    void Loaded(const std::shared_ptr<EventData>& ev);

    Screen::Ptr mRoot;
    Screen::Ptr mChecking;
    std::shared_ptr<ui::Image> mGb;
    std::shared_ptr<ui::ProgressBar> mProgress;
    std::shared_ptr<ui::TextField> mUpdateText;
    bool bIsLoadingProgress = false;
    std::string mShowLab;
    std::optional<Runners> mTaskList;  // while the timer runs
};

}  // namespace felt
