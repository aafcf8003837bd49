/*
 * Follows components through their life with a Probe, which writes each hook it receives into a
 * shared trace. Tests run frames or change the scene and then compare the trace, so the order of
 * hooks matters as much as their presence. A probe can also run an action inside its frame and
 * destroy hooks, which is how destruction and failure are set off in the middle of a frame.
 */
#include "engine/scene/Scene.h"

#include "base/Error.h"
#include "engine/system/Application.h"
#include "engine/system/Host.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using namespace engine;

class Probe : public Component {
public:
    Probe(Trace& trace, std::string label) : mTrace(trace), mLabel(std::move(label)) {}

    std::function<void()> onFrame;
    std::function<void()> onDestroy;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame", onFrame); }
    void OnLateFrame() override { Note("late"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override { Note("destroy", onDestroy); }
    bool OnMessage(std::string_view method, const std::string& text) override {
        if (method == "Hear") Note(text);
        // The result tells the sender whether the method is known here, and a false leads to the
        // error expected in the last test.
        return method == "Hear";
    }

private:
    // Notes the hook before running the action, so a hook that throws or destroys its own object
    // still leaves its mark.
    void Note(const std::string& hook, const std::function<void()>& then = {}) {
        mTrace.push_back(mLabel + hook);
        if (then) then();
    }

    // Only a reference, so the trace has to outlive the probe.
    Trace& mTrace;
    std::string mLabel;
};

class Scenes : public EngineTest {
protected:
    // Empties the trace as it returns it, so the next comparison covers only what happened since.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(Scenes, HooksFollowTheLifeOfAComponent) {
    const auto parent = SceneObject::Create("parent");
    SceneObject::Create("child", &parent->GetTransform())->AddComponent<Probe>(trace, "");
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "first", "fixed", "frame", "late"));

    parent->SetActive(false);
    RunFrames();
    EXPECT_EQ(Scene::Find("parent/child"), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(Scene::Find("/parent/child"), Scene::Find("child"));
    // The frame run while the parent was inactive adds nothing, and being enabled again does not
    // repeat create or first.
    EXPECT_THAT(Take(), ElementsAre("disable", "enable"));

    Application::SetRunInBackground(false);
    Application::SetPaused(true);
    RunFrames();
    Application::SetPaused(false);
    parent->Destroy();
    // Destroy takes effect at once: disable and destroy are noted with no further frame.
    EXPECT_THAT(Take(), ElementsAre("pause", "resume", "disable", "destroy"));
}

TEST_F(Scenes, DestructionAndFailureInTheMiddleOfAFrameAreSafe) {
    const size_t objectsBefore = Object::InstanceCount();
    const auto survivor = Add<Probe>(trace, "c ");
    // One Add creates several objects, so their number is measured and not assumed.
    const size_t perProbe = Object::InstanceCount() - objectsBefore;
    survivor->onFrame = [] { throw Error("broken hook"); };
    {
        const auto parent = SceneObject::Create("parent");
        // A raw pointer, because a shared one captured in the probe's own actions would keep the
        // probe alive and upset the count at the end.
        Probe* first =
            SceneObject::Create("child", &parent->GetTransform())->AddComponent<Probe>(trace, "a ").get();
        parent->AddComponent<Probe>(trace, "b ");
        first->onFrame = [first] { first->Owner().Destroy(); };
        first->onDestroy = [first] { first->GetTransform().Parent()->Owner().Destroy(); };
    }
    RunFrames();

    EXPECT_THAT(
        Trace(std::find(trace.begin(), trace.end(), "c frame"), trace.end()),
        ElementsAre("c frame", "a frame", "a disable", "a destroy", "b disable", "b destroy", "c late"));
    EXPECT_THAT(Errors(), ElementsAre("broken hook"));
    // Just the survivor's objects may remain, which is why the local handle to the parent ends
    // with its block.
    EXPECT_EQ(Object::InstanceCount(), objectsBefore + perProbe);
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseAndRefusesLoops) {
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    Transform& child = SceneObject::Create("child")->GetTransform();
    parent.localPosition = {10, 0, 0};
    parent.localScale = Vec3(2);
    parent.SetLocalEulerAngles({0, 0, 90});
    child.localPosition = {10, 4, 0};

    child.SetParent(&parent);
    // The child lies (0, 4) from the parent in the world. Turning that back by 90 degrees gives
    // (4, 0), and halving it for the scale of 2 gives (2, 0).
    EXPECT_LT(glm::distance(child.localPosition, Vec3(2, 0, 0)), 1e-4);
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec3(10, 4, 0)), 1e-4);
    EXPECT_NEAR(child.LocalEulerAngles().z, -90, 1e-3);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    EXPECT_THROW(parent.SetParent(&child), Error);
}

TEST_F(Scenes, AHostMessageReachesEveryObjectOfThatName) {
    Add<Probe>(trace, "a ");
    Add<Probe>(trace, "b ");
    Host::SendMessage("Test", "Hear", "hello");
    Host::SendMessage("Test", "Unknown", "secret");
    RunFrames();

    // The probes also note their ordinary hooks during the frame, so the trace holds more than
    // these two.
    EXPECT_THAT(trace, testing::IsSupersetOf({"a hello", "b hello"}));
    // Two objects have the name, yet one error is reported, and it leaves out the text of the
    // message.
    EXPECT_THAT(Errors(), ElementsAre("No object Test has a method Unknown"));
}

}  // namespace
}  // namespace felt::test
