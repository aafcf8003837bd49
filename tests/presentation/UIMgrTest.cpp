/*
 * Drives the window manager frame by frame and checks the exact order in which windows are shown,
 * hidden and destroyed. Show, close and delete calls go into a queue that the manager works off as
 * frames run, so a test queues commands and then lets a chosen number of frames pass. Each
 * NotingWindow writes its hooks into the fixture's trace, next to the callbacks of shows. After
 * returns that trace and empties it, so an expectation covers just the frames since the last one.
 */
#include "presentation/UIMgr.h"

#include "engine/frame/Time.h"
#include "support/UiTest.h"
#include "ui/Stage.h"

namespace felt::test {
namespace {

// Notes its hooks as "name hook", and fails in the one that it is told to.
class NotingWindow : public BaseUI {
public:
    NotingWindow(std::string windowName, Trace& trace) : mTrace(trace) { name = std::move(windowName); }

    using BaseUI::UICtrls;
    using BaseUI::UIObjs;

    std::string resName = "Main";
    bool animated = false;
    std::string failingHook;

    std::string PackName() const override { return "Test"; }
    std::string ResName() const override { return resName; }

private:
    bool IsNeedShowAnimation() const override { return animated; }
    bool IsNeedHideAnimation() const override { return animated; }

    void OnShown(const Value& param) override { Note(param.IsNone() ? "shown" : "shown " + param.AsText()); }
    void OnDestroy() override { Note("destroyed"); }
    void OnBtnClose() override { Note("close"); }
    void OnBtnClick(const std::shared_ptr<ui::EventContext>& context) override {
        Note(context->sender->name);
    }
    void OnHandler(const std::shared_ptr<EventData>& ev) override { Note(ev->name); }
    void UpdateLanguageShow() override { Note("language"); }

    void OnHide() override {
        Note("hidden");
        // When the note throws, the base class's part of hiding is not reached.
        BaseUI::OnHide();
    }

    void Note(const std::string& hook) {
        // Noted before the throw, so a failing hook still appears in the trace.
        mTrace.push_back(name + " " + hook);
        if (hook == failingHook) throw Error("broken {}", hook);
    }

    Trace& mTrace;
};

class Windows : public UiTest {
protected:
    using Names = UIMgr::Names;

    void SetUp() override {
        // This is the size that the layout is designed for; a display of other proportions widens
        // or heightens the content.
        manager->Init(400, 200);
        AddPackage("Test", R"("components": {
            "Wait": {}, "Shape": {"type": "graph"},
            "Main": {"size": [100, 100], "controllers": {"Page": ["a"]}, "children": [
                {"type": "button", "name": "BtnClose", "size": [10, 10]},
                {"type": "graph", "shape": "rect", "name": "BtnShape", "position": [20, 0], "size": [10, 10]},
                {"type": "button", "name": "btnLower", "position": [40, 0], "size": [10, 10]},
                {"name": "Group", "children": [
                    {"type": "button", "name": "BtnNested", "position": [60, 0], "size": [10, 10]}]}]}})");
    }

    std::shared_ptr<NotingWindow> Make(const std::string& name) {
        return std::make_shared<NotingWindow>(name, trace);
    }

    void Queue(const std::shared_ptr<NotingWindow>& window, Value param = {},
               std::shared_ptr<Names> hide = nullptr, bool hideDotDel = false) {
        manager->ShowWindow(
            window->name, {}, [window] { return window; }, std::move(param), std::move(hide), hideDotDel,
            [this](const auto& shown) { trace.push_back(shown->name + " callback"); });
    }

    std::shared_ptr<NotingWindow> Open(const std::string& name, bool animated = false) {
        const auto window = Make(name);
        window->animated = animated;
        Queue(window);
        // Two frames are what a first show takes. An animated window is still in its tween
        // afterwards, and what was noted so far is thrown away.
        After(2);
        return window;
    }

    // What has happened by the end of that many more frames.
    Trace After(int frames) {
        RunFrames(frames);
        return std::exchange(trace, {});
    }

    std::shared_ptr<UIMgr> manager = Add<UIMgr>();
    Trace trace;
};

TEST_F(Windows, AFirstShowTakesTwoFramesAndEveryOtherCommandOne) {
    const auto a = Make("A");
    // Creating the window takes the first frame and showing it the second. This show makes no
    // callback; the later ones, which find the window already there, do.
    Queue(a, "first");
    Queue(a, "second");
    manager->CloseWindow("A");
    // Closing a hidden window does nothing but still uses up its frame, as does deleting an
    // unknown one below.
    manager->CloseWindow("A");
    Queue(a, "third");
    manager->DeleteWind("Unknown");
    manager->DeleteWind("A");

    EXPECT_THAT(After(1), IsEmpty());
    EXPECT_FALSE(manager->GetWindow("A"));
    EXPECT_THAT(After(1), ElementsAre("A shown first"));
    EXPECT_THAT(After(1), ElementsAre("A shown second", "A callback"));
    EXPECT_THAT(After(1), ElementsAre("A hidden"));
    EXPECT_FALSE(manager->IsOpenWindow("A"));
    EXPECT_THAT(After(1), IsEmpty());
    EXPECT_THAT(After(1), ElementsAre("A shown third", "A callback"));
    EXPECT_THAT(After(1), IsEmpty());
    EXPECT_THAT(After(1), ElementsAre("A hidden", "A destroyed"));
    EXPECT_EQ(manager->GetAllWindowsNum(), 0);
    EXPECT_FALSE(Exists(a));
}

TEST_F(Windows, AHideListSparesTheWindowItselfAndMarkedOnesAndDoesNotAnimate) {
    const auto a = Open("A", true), kept = Open("Kept"), b = Open("B");
    kept->isDotDel = true;
    // Lets the show tween of "A" finish, so that its hiding is tested from rest.
    After(10);

    const auto names = std::make_shared<Names>(manager->GetAllOpenWindows());
    Queue(b, {}, names);
    // The caller's own list is trimmed as soon as the show is queued: "B" is the window itself and
    // "Kept" is marked.
    EXPECT_THAT(*names, ElementsAre("A"));
    EXPECT_THAT(After(1), ElementsAre("B shown", "B callback"));
    // "A" is animated, yet it is hidden within one frame, because a hide list skips the tween.
    EXPECT_THAT(After(1), ElementsAre("A hidden"));

    // The last argument lifts the protection of marked windows, and a name without a window is
    // passed over.
    Queue(b, {}, std::make_shared<Names>(Names{"Kept", "Unknown"}), true);
    After(2);
    EXPECT_THAT(manager->GetAllOpenWindows(), ElementsAre("B"));
}

TEST_F(Windows, BulkOperationsSpareMarkedWindowsUnlessToldOtherwise) {
    Open("A");
    Open("Kept")->isDotDel = true;
    manager->HideAllWindows();
    EXPECT_THAT(After(2), ElementsAre("A hidden"));
    manager->UpdateOpenWindowOnShow();
    manager->UpdateOpenWindowLanguage();
    manager->DeleteAllWindows();
    // "A" is already hidden, so it gets neither update and is destroyed without being hidden
    // again.
    EXPECT_THAT(After(2), ElementsAre("Kept shown", "Kept language", "A destroyed"));
    manager->HideAllWindows(true);
    manager->DeleteAllWindows(true);
    EXPECT_THAT(After(2), ElementsAre("Kept hidden", "Kept destroyed"));

    Open("Last");
    manager->DoDestroy();
    // This works at once, without a frame, and the destroy hook comes before the hide hook, the
    // other way round than with DeleteWind. The window stays in the count.
    EXPECT_THAT(trace, ElementsAre("Last destroyed", "Last hidden"));
    EXPECT_EQ(manager->GetAllWindowsNum(), 1);
}

TEST_F(Windows, APeakWindowComesBackToTheFrontAfterEveryShow) {
    const auto a = Open("A"), peak = Open("Peak"), b = Open("B");
    peak->isShowPeak = true;
    Queue(a);
    // Showing "A" would cover the peak window, so that one is shown again in the same frame,
    // without a callback. Later children lie in front.
    EXPECT_THAT(After(1), ElementsAre("A shown", "A callback", "Peak shown"));
    EXPECT_THAT(Root().Children(), ElementsAre(b, a, peak));
}

TEST_F(Windows, AFailedCommandIsLoggedAndDroppedAndLeavesNoHalfMadeWindow) {
    const auto missing = Make("Missing"), broken = Make("Broken"), shape = Make("Shape");
    missing->resName = "Nothing";
    broken->failingHook = "hidden";
    // This resource is a graph and not a component, so it can't become a window's content.
    shape->resName = "Shape";
    manager->ShowWindow("None", {});
    for (const auto& window : {missing, broken, shape}) Queue(window);
    manager->DeleteWind("Broken");
    // Enough frames for all five commands; each error must leave the queue able to run the next
    // one.
    After(9);

    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("\"None\""), "不存在包名：Test/ResName = Nothing",
                                      "创建物体失败", "broken hidden"));
    EXPECT_EQ(manager->GetAllWindowsNum(), 1);
    EXPECT_THAT(Root().Children(), ElementsAre(shape));
    EXPECT_FALSE(Exists(broken));

    // Once the old window is disposed of, the same name gets a new one from its factory.
    shape->Dispose();
    const auto again = Open("Shape");
    EXPECT_EQ(manager->GetWindow("Shape"), again);
}

TEST_F(Windows, AHookThatStepsTheQueueTakesTheNextCommand) {
    Open("A");
    // The callback runs in the middle of the show command. That command must have left the queue
    // by then, or the nested update would run it again instead of the delete.
    manager->ShowWindow("A", {}, {}, {}, nullptr, false, [this](const auto&) { manager->OnUpdate(); });
    manager->DeleteWind("A");
    EXPECT_THAT(After(1), ElementsAre("A shown", "A hidden", "A destroyed"));
}

TEST_F(Windows, TheContentFillsTheScreenAndItsDirectButtonsAreWired) {
    const auto a = Open("A");
    EXPECT_EQ(a->ContentPane()->Size(), Vec2(400, 200));
    // Only direct children count: three buttons and the group, without the button inside it.
    EXPECT_EQ(a->UIObjs.size(), 4u);
    EXPECT_TRUE(a->UICtrls.contains("Page"));
    for (const char* name : {"BtnClose", "BtnShape", "btnLower", "BtnNested"}) Click(name);
    // The close button calls its own hook and then the general one. A graph whose name begins with
    // "Btn" is wired like a button, while "btnLower" and the nested button are not.
    EXPECT_THAT(trace, ElementsAre("A close", "A BtnClose", "A BtnShape"));

    engine::Display::SetSize(300, 100);
    // The smaller ratio decides: 100 / 200 = 0.5 against 300 / 400 = 0.75. The 300 by 100 display
    // is thus 600 by 200 units.
    EXPECT_EQ(a->ContentPane()->Size(), Vec2(600, 200));
}

TEST_F(Windows, HidingDetachesTheWindowsListeners) {
    const auto a = Open("A");
    a->eventMgr->AddEvent(*manager, "Ping");
    manager->QueueEvent("Ping");
    EXPECT_THAT(After(2), ElementsAre("A Ping"));
    manager->CloseWindow("A");
    // Showing the window again doesn't bring the listener back; it would have to be added anew.
    Queue(a);
    After(2);
    manager->QueueEvent("Ping");
    EXPECT_THAT(After(2), IsEmpty());
}

TEST_F(Windows, TheShowTweenIgnoresTheTimeScaleAndTheHideTweenDoesNot) {
    ui::Stage::modalWaiting = "ui://Test/Wait";
    engine::Time::SetScale(0);
    const auto a = Open("A", true);
    // The scale is already growing although time stands still. Until the tween ends, the screen
    // waits and the shown hook is held back.
    EXPECT_NEAR(a->Scale().x, 0.64, 0.02);
    EXPECT_TRUE(Root().IsModalWaiting());
    EXPECT_THAT(After(7), IsEmpty());
    EXPECT_THAT(After(2), ElementsAre("A shown"));
    EXPECT_FALSE(Root().IsModalWaiting());

    manager->CloseWindow("A");
    // Without time the hide tween doesn't start to shrink the window, so the close stays
    // unfinished however many frames pass.
    EXPECT_THAT(After(30), IsEmpty());
    EXPECT_EQ(a->Scale(), Vec2(1));
    engine::Time::SetScale(1);
    EXPECT_THAT(After(8), IsEmpty());
    EXPECT_LT(a->Scale().x, 0.1);
    EXPECT_THAT(After(2), ElementsAre("A hidden"));
}

TEST_F(Windows, ATweenEndsWithTheShowOrHideThatItBelongsTo) {
    ui::Stage::modalWaiting = "ui://Test/Wait";
    Open("Deleted", true);
    manager->DeleteWind("Deleted");
    // Deleted during its show tween, the window must never report "shown", and the wait on the
    // screen has to end with it.
    EXPECT_THAT(After(20), ElementsAre("Deleted hidden", "Deleted destroyed"));
    EXPECT_FALSE(Root().IsModalWaiting());

    const auto a = Open("A", true);
    After(10);
    manager->CloseWindow("A");
    After(2);
    // Hides in the middle of the hide tween. If that tween lived on, it would hide the window a
    // second time after it is reopened.
    a->HideImmediately();
    Queue(a);
    // With an animated window the callback comes when the show begins, and the hook only when the
    // tween is over.
    EXPECT_THAT(After(20), ElementsAre("A hidden", "A callback", "A shown"));
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace felt::test
