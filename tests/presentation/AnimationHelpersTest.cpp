#include "engine/prefab/Prefab.h"
#include "presentation/PrefabComponents.h"
#include "presentation/animation/AnimationUtil.h"
#include "presentation/animation/ArmatureHelper.h"
#include "presentation/animation/SkeletonAnimTest.h"
#include "support/EngineTest.h"
#include "support/RigFiles.h"

namespace felt::test {
namespace {

class AnimationHelpersTest : public EngineTest {
protected:
    AnimationHelpersTest() {
        WriteRigFiles(folder);
        RegisterPrefabComponents();
    }

    // `kind` is "Skeleton" or "Armature".
    static std::shared_ptr<engine::SceneObject> Make(const char* kind) {
        return engine::Prefab(
                   fmt::format(R"({{"name": "Dealer", "components": [{{"type": "{0}AnimBehaviour"}},
            {{"type": "{0}", "rig": "rig", "atlas": "tex", "texture": "tex"}}]}})",
                               kind))
            .Instantiate();
    }

    std::function<void()> Note(const char* what) {
        return [this, what] { calls.push_back(what); };
    }

    Trace calls;
};

TEST_F(AnimationHelpersTest, ASkeletonsFirstCallbackStaysEvenWhenItIsNone) {
    const auto dealer = Make("Skeleton");
    ComUtil::PlaySkeletonAni(dealer, "lift", false, nullptr);
    ComUtil::PlaySkeletonAni(dealer, "lift", false, Note("late"));
    RunSeconds(2);
    ComUtil::PlaySkeletonAni(dealer, "slide", false, Note("A"));
    const auto entry = ComUtil::PlaySkeletonAni(dealer, "slide", false, Note("B"));
    ComUtil::CompleteSkeletonAni(dealer, nullptr);
    ComUtil::CompleteSkeletonAni(dealer, entry);
    EXPECT_THAT(calls, ElementsAre("A"));
    RunSeconds(2);
    EXPECT_THAT(calls, ElementsAre("A", "A"));
    EXPECT_EQ(ComUtil::PlaySkeletonAni(Make("Armature"), "slide", false, nullptr), nullptr);

    const auto trial = Add<SkeletonAnimTest>();
    trial->target = Make("Skeleton");
    trial->PlayAnim("lift");
    RunSeconds(2);
    EXPECT_EQ(Logged("--->>>PlayAnim Complete|animName=lift"), 1);
}

TEST_F(AnimationHelpersTest, AnArmaturesFirstRealCallbackStays) {
    const auto dealer = Make("Armature");
    for (const auto& callback : {std::function<void()>(), Note("B"), Note("C")}) {
        ComUtil::PlayArmatureAni(dealer, "slide", 1, callback);
        RunSeconds(2);
    }
    ComUtil::PlayArmatureAni(dealer, "lift", 1, [&dealer] { dealer->Destroy(); });
    RunSeconds(2);
    EXPECT_THAT(calls, ElementsAre("B", "B"));

    ComUtil::PlayArmatureAni(dealer, "slide", 1, nullptr);
    ComUtil::PlayArmatureAni(Make("Skeleton"), "slide", 1, nullptr);
    EXPECT_THAT(Errors(), ElementsAre("参数错误|obj=null", "没有添加组件|ArmatureAnimBehaviour"));
}

TEST_F(AnimationHelpersTest, TheHelperLoadsWrapsAndReportsCompletion) {
    ArmatureHelper& helper = *ArmatureHelper::Instance();
    const auto armature = helper.LoadArmature("ske", "tex");
    EXPECT_EQ(ArmatureHelper::SetNameToLayer(armature, "Default")->Layer(), engine::kUiLayer);
    EXPECT_EQ(armature->GetTransform().localScale, Vec3(100));
    helper.AddArmatureAniCompete(nullptr, Note("at once"));
    helper.AddArmatureAniCompete(armature, Note("A"));
    helper.AddArmatureAniCompete(armature, Note("B"));
    helper.PlayArmature(armature, "lift", 2);
    RunSeconds(3);
    EXPECT_THAT(calls, ElementsAre("at once", "A", "B"));

    EXPECT_EQ(helper.LoadArmature("", "tex"), nullptr);
    EXPECT_EQ(helper.LoadArmature("missing", "tex"), nullptr) << "the data loaded before must not stand in";
    EXPECT_EQ(ArmatureHelper::SetNameToLayer(armature, ""), nullptr);
    EXPECT_EQ(Errors().size(), 3);
}

}  // namespace
}  // namespace felt::test
