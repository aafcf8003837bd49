/*
 * Plays one small rig through two players, the Armature built by ArmatureFactory and the Skeleton
 * component, and compares poses and events. The fixture writes the rig files before each test body
 * runs, and Build then loads them by name. Poses are read from the triangles a renderer builds, so
 * no picture is drawn.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "engine/animation/ArmatureFactory.h"
#include "engine/animation/Skeleton.h"
#include "engine/prefab/Prefab.h"
#include "support/EngineTest.h"
#include "support/RigFiles.h"

namespace felt::test {
namespace {

using namespace engine;

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { WriteRigFiles(folder); }

    static std::shared_ptr<Armature> Build() {
        ArmatureFactory::LoadData("ske");
        ArmatureFactory::LoadAtlas("tex");
        return ArmatureFactory::Build("Armature");
    }

    // Averages two opposite corners of the first quad, so the renderer must yield at least three
    // vertices.
    static Vec2 CentreOf(const Renderer& renderer) {
        Triangles quad;
        renderer.Build(quad);
        return (quad.at(0).position + quad.at(2).position) / 2.f;
    }
};

TEST_F(AnimationTest, CurvesEaseJumpAndHold) {
    // At time 2, halfway from 10 to 50, the curve gives 20 and not the linear 30, because the
    // third number of a key bends the stretch after it. Of two keys at time 3 the later wins.
    const Curve curve(Json::Parse("[[1, 10, 5], [3, 50], [3, 0], [4, 8]]"));
    for (const auto& [time, value] : {std::pair{0.f, 10.f}, {2, 20}, {3, 0}, {3.5f, 4}, {9, 8}}) {
        EXPECT_FLOAT_EQ(curve.At(time), value) << time;
    }
}

TEST_F(AnimationTest, AnArmaturePlaysItsRoundsAndCompletesOnce) {
    const auto armature = Build();
    Trace events;
    for (const char* type : {Armature::kLoopComplete, Armature::kComplete}) {
        armature->AddEventListener(type, [&](const std::string& raised, const auto& event) {
            events.push_back(raised + " " + event->animationState->Name());
        });
    }
    armature->Play("slide", 2);
    // An unknown name gives null and leaves slide running. At 30 frames a second, 45 frames are
    // 1.5 rounds of a slide from 0 to 400, hence 200, or 2 units.
    EXPECT_EQ(armature->Play("dance", 1), nullptr);
    RunFrames(45);
    EXPECT_NEAR(CentreOf(*armature).x, 2, 0.01);
    RunSeconds(3);
    EXPECT_NEAR(CentreOf(*armature).x, 4, 0.01);
    EXPECT_THAT(events, ElementsAre("loopComplete slide", "loopComplete slide", "complete slide"));

    armature->Play("lift", 0);
    RunSeconds(3);
    EXPECT_TRUE(armature->IsPlaying());
    EXPECT_NEAR(CentreOf(*armature).x, 0, 0.01);
}

TEST_F(AnimationTest, AListenerMayDestroyItsArmature) {
    const auto armature = Build();
    armature->AddEventListener(Armature::kLoopComplete,
                               [](const auto&, const auto& event) { event->armature->Owner().Destroy(); });
    // The single round would complete here too, but the listener above has destroyed the owner by
    // then, so this event must not follow.
    armature->AddEventListener(Armature::kComplete, [](const auto&, const auto&) { ADD_FAILURE(); });
    armature->Play("slide", 1);
    RunSeconds(2);
    EXPECT_FALSE(armature->IsAlive());
}

TEST_F(AnimationTest, AMalformedFileIsNamedWithThePlace) {
    const char* const cases[][3] = {
        {"\"parent\": \"root\"", "\"parent\": \"box\"", "ske: bone 2: no bone \"box\""},
        {"[[0, 0], [1, 400]]", "[[2, 0], [1, 400]]", "ske: animation slide: root.x: the key at 1"},
        {"\"y\"", "\"z\"", "ske: animation lift: box.z: a bone has no such property"},
        {"\"white\"", "\"black\"", "teen: the atlas has no region \"black\""},
        {"}}}}}", "", "ske: "}};
    for (const auto& [from, to, message] : cases) {
        WriteRigFiles(folder, Text::ReplaceAll(kRig, from, to));
        // Lets the rewritten rig be read afresh; one kept from the case before could hide the new
        // fault.
        Assets::UnloadUnused();
        Guarded([] { EXPECT_EQ(Build(), nullptr); });
        EXPECT_THAT(Errors().back(), HasSubstr(message));
    }
}

TEST_F(AnimationTest, ASkeletonLayersItsTracksAndReportsEachRound) {
    const Prefab prefab(R"({"name": "Dealer",
        "components": [{"type": "Skeleton", "rig": "rig", "atlas": "tex", "texture": "tex"}]})");
    const auto skeleton = prefab.Instantiate()->GetComponent<Skeleton>();
    Trace completed;
    skeleton->AddCompleteListener([&](const auto& entry) { completed.push_back(entry->Name()); });
    skeleton->SetAnimation(0, "slide", false);
    skeleton->SetAnimation(1, "lift", true);
    // 75 frames are 2.5 rounds: slide has ended once and holds x at 400, while lift has finished
    // two rounds on the track above.
    RunFrames(75);
    EXPECT_LT(glm::distance(CentreOf(*skeleton), Vec2(400, 150)), 0.1);
    EXPECT_THAT(completed, ElementsAre("slide", "lift", "lift"));
    EXPECT_THROW(skeleton->SetAnimation(-1, "lift", true), Error);
}

}  // namespace
}  // namespace felt::test
