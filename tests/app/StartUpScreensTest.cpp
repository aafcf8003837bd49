// The whole app inside the test's process, where its screens can be read and photographed.

#include "app/Initialization.h"
#include "app/Wiring.h"
#include "core/AppConst.h"
#include "core/SceneMgr.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/system/Prefs.h"
#include "support/EngineTest.h"
#include "support/LocalRelease.h"
#include "ui/Root.h"
#include "ui/widgets/Graph.h"
#include "update/screens/LoadingUI.h"
#include "update/screens/UpdatePromptWind.h"

namespace felt::test {
namespace {

using namespace engine;

class StartUpScreens : public EngineTest {
protected:
    StartUpScreens() {
        release.Write("scripts/Main.lua", R"(return {Main = function() print("Main runs") end})");
        release.Install();
    }

    void Launch(const std::string& language = "language_EN", bool offline = false) {
        Application::Configure({folder / "app", folder / "data", true, offline});
        Prefs::SetString("Language", language);
        WireFloors();
        Initialization::CreateFirstScene();
    }

    void OfferUpdate() {
        release.Write("bundles/added/New.txt", "new");
        release.Publish("1.1.0", 10100);
    }

    template <class T = ui::Widget>
    static std::shared_ptr<T> Drawn(std::string_view name) {
        return std::dynamic_pointer_cast<T>(ui::Root::Instance()->FindDrawn(name));
    }

    static std::string TextOf(std::string_view name) {
        if (const auto label = Drawn<ui::Label>(name)) return label->Title();
        const auto field = Drawn<ui::TextField>(name);
        return field ? field->Text() : "(not drawn)";
    }

    static void Await(std::string_view name) {
        if (!RunUntil([&] { return Drawn(name) != nullptr; })) throw Error("{} does not appear", name);
    }

    static void Click(std::string_view name) {
        Await(name);
        Input::Click(Drawn(name)->LocalToScreen(Drawn(name)->Size() / 2.f));
    }

    bool ReachesMain() {
        return RunUntil([&] { return Logged("Main runs") > 0; });
    }

    static void Photograph(const std::string& name) {
        Files::Replace(ScreenshotPath("start-" + name + ".png"), Display::Capture()->EncodePng());
    }

    LocalRelease release{LocalRelease::Content::StartUpOnly, folder.Path()};
};

struct LanguageRow {
    const char* name;
    const char* serverId;
    const char* gettingVersion;
    const char* update;
    const char* later;
    const char* reacquire;
};

class StartUpLanguage : public StartUpScreens, public testing::WithParamInterface<LanguageRow> {};

TEST_P(StartUpLanguage, EveryScreenSpeaksIt) {
    const LanguageRow& row = GetParam();
    const std::string suffix = fmt::format("-{}", row.name);
    OfferUpdate();
    release.web.Misbehave("a=getVersionInfo", server::Status(500), 1);
    release.web.Misbehave("and/added.bytes", server::Status(500), 3);
    Launch(fmt::format("language_{}", row.name));

    Await("Checking");
    EXPECT_EQ(TextOf("text"), row.gettingVersion);
    Photograph("checking" + suffix);

    ASSERT_TRUE(
        RunUntil([&] { return Drawn("progress") && Drawn<ui::ProgressBar>("progress")->Value() > 0; }));
    Photograph("loading" + suffix);

    Await("BtnUdGX");
    EXPECT_EQ(TextOf("BtnUdGX"), row.reacquire);
    EXPECT_FALSE(Drawn("BtnNoUpGX") || Drawn("Checking") || Drawn("progress"));
    Photograph("no-version" + suffix);
    Click("BtnUdGX");

    Await("BtnOk");
    EXPECT_EQ(release.web.Requests("a=getVersionInfo").at(0).Param("language"), row.serverId);
    EXPECT_THAT(TextOf("SubTitle"), HasSubstr("1.1.0"));
    EXPECT_EQ(TextOf("BtnOk"), row.update);
    EXPECT_EQ(TextOf("BtnCancel"), row.later);
    Photograph("offer" + suffix);
    Click("BtnOk");

    Await("BtnUdGX");
    Photograph("failed" + suffix);
    Click("BtnUdGX");
    EXPECT_TRUE(Drawn("progress"));
    EXPECT_TRUE(ReachesMain());
}

const LanguageRow kLanguages[] = {
    {"EN", "10", "Getting version...", "Update", "Next time", "Reacquire"},
    {"CN", "40", "Getting version...", "确定更新", "暂不更新", "重新获取"},
    {"AR", "1", "Getting version...", "تحديث", "مرة قادمة", "استعادة"},
    {"TH", "36", "Getting version...", "ยืนยัน", "ยังไม่ต้องอัปเดต", "รับใหม่"},
    {"TR", "10", "Sürüm yükleniyor...", "Update", "Next time", "Reacquire"},
    {"HD", "113", "Getting version...", "Update", "Next time", "Reacquire"},
};

INSTANTIATE_TEST_SUITE_P(, StartUpLanguage, testing::ValuesIn(kLanguages),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StartUpScreens, TheLogoPlaysForASecondBeforeTheEntrance) {
    Launch("language_EN", true);
    ASSERT_TRUE(RunUntil([&] { return Drawn<ui::Graph>("Anim")->NativeObject() != nullptr; }));
    RunSeconds(0.45);
    Photograph("logo-midway");
    RunSeconds(0.5);
    Photograph("logo");
    EXPECT_EQ(SceneMgr::Instance()->currentScene->SceneName, "cutscenes");
    RunSeconds(0.1);
    EXPECT_EQ(SceneMgr::Instance()->currentScene->SceneName, "entrance");
    EXPECT_TRUE(ReachesMain());
    EXPECT_FALSE(Drawn("CutscenesWindow"));
}

TEST_F(StartUpScreens, WithoutTheUpdateTextsTheGameStartsAfterFourRequests) {
    release.SkipLogo();
    release.Install();
    OfferUpdate();
    release.web.Misbehave("a=getVersionInfo", server::Status(500));
    Launch();
    for (int prompt = 0; prompt < 4; ++prompt) Click("BtnUdGX");
    ASSERT_TRUE(ReachesMain());
    EXPECT_EQ(release.web.Requests("a=getVersionInfo").size(), 4u);
    EXPECT_FALSE(Files::IsFile(folder / "data/added.bytes"));
}

TEST_F(StartUpScreens, RefusedUpdateTextsStartTheGameAtOnce) {
    OfferUpdate();
    release.web.Misbehave("a=getVersionInfo", server::Body(R"({"flag": 0})"));
    Launch();
    ASSERT_TRUE(ReachesMain());
    EXPECT_FALSE(Drawn("Checking"));
}

TEST_F(StartUpScreens, ThePromptsButtonsFollowItsTypeAndItsLastCaller) {
    Launch("language_EN", true);
    ASSERT_TRUE(ReachesMain());
    UpdatePromptWind& prompt = *UpdatePromptWind::Instance();
    const std::tuple<int, bool, const char*, const char*> rows[] = {
        {2, true, "Update", "Next time"},  {3, false, "Update", "(not drawn)"},
        {4, false, "Update", "Exit"},      {5, true, "Update", "Exit"},
        {8, false, "OK", "(not drawn)"},   {99, false, "Update", "(not drawn)"},
        {5, false, "Update", "Next time"},
    };
    Trace trace;
    for (const auto& [type, force, ok, cancel] : rows) {
        prompt.ShowUpdateWindow(
            static_cast<UpdateGameType>(type), "", [&, type] { trace.push_back(fmt::format("ok {}", type)); },
            [&] { trace.push_back("no"); }, false, force);
        EXPECT_EQ(TextOf("BtnUdGX"), ok) << type;
        EXPECT_EQ(TextOf("BtnNoUpGX"), cancel) << type;
    }
    Click("BtnUdGX");
    Click("BtnNoUpGX");
    EXPECT_THAT(trace, ElementsAre("ok 5", "no"));
    EXPECT_FALSE(Drawn("UpdatePromptWind"));

    prompt.ShowFailure(UpdateGameType::Error, false,
                       [&] { prompt.ShowFailure(UpdateGameType::Error, false, {}); });
    Click("BtnUdGX");
    EXPECT_TRUE(Drawn("UpdatePromptWind")) << "a retry that fails at once asks again";
}

// The screen turns the end of script loading into one start of the game, however often it was shown.
TEST_F(StartUpScreens, TheLoadingScreenComesBackOnTopAndStartsTheGameOnce) {
    Launch("language_EN", true);
    ASSERT_TRUE(ReachesMain());
    LoadingUI& loading = *LoadingUI::Instance();
    ui::Component& root = *ui::Root::Instance();
    const auto screen = root.GetChild<ui::Component>("Loading");
    ASSERT_TRUE(screen);

    loading.HideLoading();
    EXPECT_EQ(root.GetChildIndex(screen), 0);
    EXPECT_FALSE(screen->visible);
    bool shown = false;
    loading.Show([&] { shown = true; });
    ASSERT_TRUE(RunUntil([&] { return shown; }));
    EXPECT_EQ(root.GetChildIndex(screen), root.ChildCount() - 1);
    EXPECT_EQ(TextOf("UpdateText"), "");

    // The game refuses to start twice, but says so.
    const auto starts = [&] {
        SceneMgr::Instance()->QueueEvent(AppConst::CoreDef::LoadLuaFinished);
        RunFrames(5);
        return Logged("开始游戏");
    };
    EXPECT_EQ(starts(), 2);
    loading.DestroyLoading();
    EXPECT_FALSE(root.GetChild<ui::Component>("Loading"));
    EXPECT_EQ(starts(), 2);
}

TEST_F(StartUpScreens, TheBarAveragesItsRunnersOrRunsByItself) {
    Launch("language_EN", true);
    ASSERT_TRUE(ReachesMain());
    LoadingUI& loading = *LoadingUI::Instance();
    LoadingUI::Runners runners;
    for (const float progress : {50.f, 100.f, 0.9f}) {
        runners.emplace_back(std::make_shared<TaskBase>(false, nullptr, nullptr))->progress = progress;
    }
    loading.Hide();
    loading.Follow("Dealing", runners);
    RunFrames(2);
    EXPECT_EQ(TextOf("UpdateText"), "Dealing 50%");
    EXPECT_EQ(Drawn<ui::ProgressBar>("progress")->Value(), 50);

    loading.UpdateLoadingShow("Shuffling", 80, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(TextOf("UpdateText"), "Shuffling");
    EXPECT_EQ(Drawn<ui::ProgressBar>("progress")->Value(), 80);
}

}  // namespace
}  // namespace felt::test
