/*
 * Follows scene changes through SceneMgr and records the hooks of each scene in order. Go asks for
 * a scene, and a parameter makes that scene add a load group, which holds its entry until the test
 * changes the state of the shared ManualLoad. After runs frames and takes the trace, so each
 * expectation covers only the steps since the previous one.
 */
#include "core/SceneMgr.h"

#include "base/Error.h"
#include "support/EngineTest.h"
#include "ui/Root.h"

namespace felt::test {
namespace {

struct TracedScene : SceneBase {
    explicit TracedScene(Trace& trace) : trace(trace) {}

    void OnInit(const Value& param) override {
        Note("init");
        eventMgr()->AddSceneEvent("ping");
        // Without a parameter there is nothing to load, and the scene can enter within the
        // GotoScene call itself.
        if (!param.IsNone()) AddLoadGrop(param.AsText());
    }
    void OnResLoaded() override { Note("loaded"); }
    void OnEnter() override { Note("enter"); }
    void OnLeave() override { Note("leave"); }
    void OnHandler(const std::shared_ptr<EventData>& event) override { Note(event->name); }
    void OnTaskFailure(const std::string&, const std::string& error) override { Note(error); }
    void OnDestroy() override {
        SceneBase::OnDestroy();
        Note("destroy");
    }
    void Note(const std::string& what) { trace.push_back(SceneName + " " + what); }

    Trace& trace;
};

struct ManualLoad : ISceneLoad {
    bool IsKeepInMemory() const override { return false; }
    void SetKeepInMemory(bool) override {}
    // Starts nothing and never calls back. The manager sees progress only through the loaded
    // field, which the tests set by hand.
    void Load(std::function<void()>) override {}
};

class LogicalScenes : public EngineTest {
protected:
    LogicalScenes() {
        // Every request gets the same load item, so one assignment to loaded settles the whole
        // group.
        SceneBase::services.makeLoadItem = [this](const std::string&) { return load; };
        SceneBase::services.releaseAssets = [this] { trace.push_back("release"); };
    }

    void Go(const std::string& name, const Value& param = {}) {
        scenes->GotoScene(
            name, {}, [this] { return std::make_shared<TracedScene>(trace); }, param);
    }

    Trace After(int frames) {
        RunFrames(frames);
        return std::exchange(trace, {});
    }

    std::shared_ptr<SceneMgr> scenes = Add<SceneMgr>();
    std::shared_ptr<ManualLoad> load = std::make_shared<ManualLoad>();
    Trace trace;
};

TEST_F(LogicalScenes, TheSceneThatWasLeftLivesUntilTheChangeHasFinished) {
    Go("A");
    // Running zero frames shows what GotoScene did before it returned.
    EXPECT_THAT(After(0), ElementsAre("A init", "A enter"));
    EXPECT_THAT(After(1), IsEmpty());
    EXPECT_THAT(After(1), ElementsAre("release"));

    Go("B", "cards");
    // A leaves at once, but B stays at init for all five frames because its load is not done.
    EXPECT_THAT(After(5), ElementsAre("A leave", "B init"));
    load->loaded = ISceneLoad::kLoaded;
    EXPECT_THAT(After(1), ElementsAre("B loaded", "B enter"));
    EXPECT_THAT(After(1), IsEmpty());
    // Between B's entry and the end of the change, A is still registered and the interface takes
    // no touches. Two frames after the entry, A is destroyed, the assets are released and touch
    // comes back.
    EXPECT_NE(scenes->GetScnene("A"), nullptr);
    EXPECT_FALSE(ui::Root::Instance()->touchable);
    EXPECT_THAT(After(1), ElementsAre("A destroy", "release"));
    EXPECT_TRUE(ui::Root::Instance()->touchable);
    EXPECT_EQ(scenes->GetScnene("A"), nullptr);

    scenes->QueueEvent("ping");
    EXPECT_THAT(After(2), ElementsAre("B ping"));
}

TEST_F(LogicalScenes, EnteringTheCurrentSceneAgainRunsItsEntryWithoutLeavingIt) {
    Go("A");
    const auto scene = scenes->currentScene;
    // Lets the first change finish and discards its trace.
    After(2);
    Go("A", "cards");
    load->loaded = ISceneLoad::kLoaded;
    // The same object goes through init and entry again without a leave. It must not land among
    // the old scenes, or the end of the change would destroy the current scene.
    EXPECT_THAT(After(3), ElementsAre("A init", "A loaded", "A enter", "release"));
    EXPECT_EQ(scenes->currentScene, scene);
    EXPECT_TRUE(scenes->oldScenes.empty());
    EXPECT_EQ(Logged("当前场景和要到的目标场景重复：A"), 1);
}

TEST_F(LogicalScenes, AFailedLoadHoldsTheEntryUntilItIsRestarted) {
    Go("A", "cards");
    load->loaded = ISceneLoad::kFailed;
    // The failure is reported once, not on each of the five frames, and the scene is not entered
    // until its tasks are restarted.
    EXPECT_THAT(After(5), ElementsAre("A init", "A cards load fail."));

    scenes->currentScene->ResStartTask();
    load->loaded = ISceneLoad::kLoaded;
    EXPECT_THAT(After(3), ElementsAre("A loaded", "A enter", "release"));
}

TEST_F(LogicalScenes, GoingBackKeepsASceneAliveAndAnEmptyFactoryChangesNothing) {
    Go("A");
    Go("B");
    // A was left a moment ago and is waiting to be destroyed. Going back has to take it off that
    // list, so only B is destroyed when the change ends.
    Go("A");
    EXPECT_THROW(scenes->GotoScene("C", {}, [] { return nullptr; }), Error);
    const Trace seen = After(2);
    EXPECT_THAT(seen, testing::Contains("B destroy"));
    EXPECT_THAT(seen, Not(testing::Contains("A destroy")));
    EXPECT_TRUE(Exists(scenes->currentScene));
    EXPECT_EQ(scenes->currentScene, scenes->GetScnene("A"));

    EXPECT_THROW(scenes->GotoScene("C", {}), Error);
    // A refused change must not leave the interface blocked.
    EXPECT_TRUE(ui::Root::Instance()->touchable);
}

}  // namespace
}  // namespace felt::test
