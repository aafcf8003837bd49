#include "update/screens/LoadingUI.h"

#include "engine/assets/BuiltIn.h"
#include "engine/prefab/Prefab.h"
#include "resources/GameCfgMgr.h"
#include "ui/Timers.h"
#include "update/Steps.h"
#include "update/screens/ScreenInstance.h"
#include "update/screens/UpdatePromptWind.h"

namespace felt {
namespace {

constexpr float kTickSeconds = 0.033f;
constexpr float kBarSeconds = 0.7f;
constexpr int kFull = 100;

}  // namespace

LoadingUI* LoadingUI::Instance() {
    return ScreenInstance<LoadingUI>::Get();
}

void LoadingUI::Show(Action callback) {
    if (!GameCfgMgr::Instance()->resCfg) return;
    Screen::LoadGroup(AppConst::EntrancePackName, [self = Shared(this), callback] {
        // The update that may mend a broken screen is waiting for this callback.
        Guarded([&] { self->_Show(); });
        if (callback) callback();
    });
}

void LoadingUI::_Show() {
    if (!Exists(mRoot)) CreateLoading();
    Screen::ShowOnTop(mRoot);
    mUpdateText->SetText("");
    mProgress->SetValue(0);
}

void LoadingUI::CreateLoading() {
    StepBus().AttachListener(Step::LoadLuaFinished, Bind(this, &LoadingUI::Loaded));
    const auto screen = Screen::Create("Loading_" + Screen::ThemeOf(AppConst::EntrancePackName), "Loading");
    mGb = screen->GetChild<ui::Image>("Bg");
    mUpdateText = screen->RequireChild<ui::TextField>("UpdateText");
    mProgress = screen->RequireChild<ui::ProgressBar>("progress");
    mProgress->visible = false;
    mRoot = screen;
}

void LoadingUI::UpdateLoadingShow(const std::string& showLab, float value, float time,
                                  std::optional<Runners> taskList) {
    if (!Exists(mRoot)) return;
    mRoot->visible = true;
    RemoveLoadingTrigger();
    mShowLab = showLab;
    ShowProgress(true);
    mProgress->SetValue(0);
    mUpdateText->SetText(mShowLab);

    LogStream::Message(fmt::format("--->>>taskList count = {}", taskList ? taskList->size() : 0));
    if (!taskList) return mProgress->TweenValue(value, time);
    mTaskList = std::move(taskList);
    ShowPercentage(GetTaskListProgress(*mTaskList));
    ui::Timers::Add(kTickSeconds, 0, Bind(this, &LoadingUI::UpdateProgress));
}

void LoadingUI::Follow(const std::string& label, Runners runners) {
    UpdateLoadingShow(label, 0, kBarSeconds, std::move(runners));
}

int LoadingUI::GetTaskListProgress(const Runners& taskList) {
    if (taskList.empty()) return 0;
    int sum = 0;
    for (const auto& runner : taskList) {
        sum += static_cast<int>(std::clamp<float>(runner->progress, 0, kFull));
    }
    return static_cast<int>(static_cast<float>(sum) / static_cast<float>(kFull * taskList.size()) * kFull);
}

void LoadingUI::ShowPercentage(int percentage) {
    mUpdateText->SetText(fmt::format("{} {}%", mShowLab, percentage));
}

void LoadingUI::UpdateProgress() {
    if (!Exists(mRoot) || !mTaskList) return;
    const int percentage = GetTaskListProgress(*mTaskList);
    ShowPercentage(percentage);
    mProgress->SetValue(static_cast<float>(percentage));
    if (percentage >= kFull) RemoveLoadingTrigger();
}

void LoadingUI::RemoveLoadingTrigger() {
    if (std::exchange(mTaskList, std::nullopt)) ui::Timers::Remove(Bind(this, &LoadingUI::UpdateProgress));
}

void LoadingUI::SetProgressBarValue(float value) {
    if (Exists(mRoot)) mProgress->SetValue(value);
}

void LoadingUI::ShowProgress(bool bIsShow) {
    if (Exists(mProgress)) mProgress->visible = mUpdateText->visible = bIsShow;
}

void LoadingUI::HideLoading() {
    Screen::HideAtBottom(mRoot);
}

void LoadingUI::DestroyLoading() {
    if (!mRoot) return;
    if (SceneMgr* scenes = SceneMgr::Instance()) {
        scenes->DetachListener(Step::LoadLuaFinished, Bind(this, &LoadingUI::Loaded));
    }
    Screen::Discard(mRoot);
}

void LoadingUI::ShowChecking(const std::string& str, const std::string& fontName) {
    if (!Exists(mChecking)) CreateChecking();
    const auto text = mChecking->RequireChild<ui::TextField>("text");
    engine::TextStyle format = text->Format();
    format.font = fontName;
    text->SetFormat(format);
    text->SetText(str);
    Screen::ShowOnTop(mChecking);
}

void LoadingUI::ShowCheckingStep(const std::string& key) {
    Guarded([&] { ShowChecking(UpdateTipsCfg::GetLanguage(key), "Arial"); });
}

void LoadingUI::CreateChecking() {
    mChecking = Screen::Create(AppConst::GameStartCommon, "Checking");
    const auto spinner = std::dynamic_pointer_cast<engine::Prefab>(
        engine::BuiltIn::Load("Loading", engine::AssetType::Prefab));
    if (spinner) Screen::Embed(*mChecking, "LoadingEffect", spinner->Instantiate());
}

void LoadingUI::HideChecking() {
    if (!Exists(mChecking)) return;
    mChecking->RemoveFromParent();
    mChecking->visible = false;
}

void LoadingUI::DestroyChecking() {
    Screen::Discard(mChecking);
}

void LoadingUI::Hide() {
    HideChecking();
    HideLoading();
}

void LoadingUI::Destroy() {
    DestroyLoading();
    DestroyChecking();
    RemoveLoadingTrigger();
    ScreenInstance<LoadingUI>::Clear();
}

void LoadingUI::ShowUpdateWindow(UpdateGameType updateType, const std::string& showText, Action callOK,
                                 Action callNo, bool isCloseLoad, bool isForce) {
    UpdatePromptWind::Instance()->ShowUpdateWindow(updateType, showText, std::move(callOK), std::move(callNo),
                                                   isCloseLoad, isForce);
}

void LoadingUI::Loaded(const std::shared_ptr<EventData>&) {
    QueueStep(Step::StartGame);
}

}  // namespace felt
