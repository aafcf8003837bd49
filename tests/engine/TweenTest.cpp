/*
 * Drives tweens by stepping the frame loop by hand and compares the values and completions they
 * report. Count makes the standard tween, whose callbacks fill values and completions, and Steps
 * moves time on. Both records add up over a whole test unless it clears them.
 */
#include "engine/tween/Tween.h"

#include "base/Error.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using engine::Ease;
using engine::Tween;

class TweenTest : public EngineTest {
protected:
    // From 0 to 4 in four steps.
    std::shared_ptr<Tween> Count() {
        auto tween = Tween::To(0.f, 4.f, 0.25f, [this](float value) { values.push_back(value); });
        tween->SetEase(Ease::Linear).OnComplete([this] { ++completions; });
        return tween;
    }

    // A sixteenth of a second is exact in binary, so four steps make exactly 0.25 and the values
    // can be compared without a tolerance.
    static void Steps(int count) {
        while (count-- > 0) engine::FrameLoop::Step(0.0625);
    }

    std::vector<float> values;
    int completions = 0;
};

TEST_F(TweenTest, EasesKeepTheirNumbers) {
    // Ease 5 gives 0.25 squared, 0.0625, and ease 0 gives 1 - 0.75 squared, 0.4375. The number 99
    // gives the same as 0.
    const std::pair<int, float> atOneQuarter[] = {
        {0, 0.4375f},    {1, 0.25f},     {2, 0.07612f},  {3, 0.38268f},  {4, 0.14645f},  {5, 0.0625f},
        {9, 0.57813f},   {13, 0.03125f}, {15, 0.7627f},  {18, 0.82322f}, {20, 0.03175f}, {24, 0.91161f},
        {26, -0.06414f}, {29, 0.02734f}, {30, 0.47266f}, {31, 0.11719f}, {32, 0.75f},    {33, 0.5625f},
        {34, 0.9375f},   {35, 0.875f},   {99, 0.4375f}};
    for (const auto& [number, expected] : atOneQuarter) {
        EXPECT_NEAR(engine::Eased(static_cast<Ease>(number), 0.25f), expected, 1e-4) << number;
    }
    for (int number = 0; number <= 35; ++number) {
        EXPECT_NEAR(engine::Eased(static_cast<Ease>(number), 1e-6f), 0, 0.01) << number;
        EXPECT_NEAR(engine::Eased(static_cast<Ease>(number), 1 - 1e-6f), 1, 0.01) << number;
    }
}

TEST_F(TweenTest, WaitsThenLoopsAndCompletesOnce) {
    Count()->SetDelay(0.125f).SetLoops(2, engine::LoopType::Yoyo);
    Steps(20);
    // The delay uses up two steps, the second of which reports 0. Four steps up and four down
    // follow, and the other ten add nothing.
    EXPECT_THAT(values, ElementsAre(0, 1, 2, 3, 4, 3, 2, 1, 0));

    values.clear();
    Count()->SetLoops(2);
    Steps(20);
    // Where a loop restarts, the step reports 0 in place of 4. The end value appears in the last
    // loop.
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 0, 1, 2, 3, 4));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, PausesCompletesAndDiesByTarget) {
    const auto endless = Count();
    endless->SetLoops(Tween::kForever).SetTarget("chips");
    Tween::PauseAllOf("chips");
    Steps(2);
    EXPECT_FALSE(endless->IsPlaying());
    Tween::CompleteAllOf("chips");
    // Already completed by its target, so this second call must add neither a value nor a
    // completion.
    endless->Complete();
    EXPECT_FALSE(Tween::IsTweening("chips"));

    const auto object = engine::SceneObject::Create("Chip");
    Count()->SetTarget(object);
    Steps(1);
    object->Destroy();
    Steps(9);
    // The 4 is the jump to the end on completion, and the 1 is the single step before the object
    // was destroyed.
    EXPECT_THAT(values, ElementsAre(4, 1));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    engine::Time::SetScale(0);
    const auto scaled = Count();
    Count()->SetUnscaled(true);
    Steps(9);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scaled->IsPlaying());
}

TEST_F(TweenTest, SurvivesItsOwnCallbacks) {
    std::shared_ptr<Tween> completing;
    completing = Tween::Start(1, [&](float) { completing->Complete(); });
    completing->OnComplete([&] { Count(); });
    const auto failing = Tween::Start(1, [](float) { throw Error("bad step"); });
    Steps(9);
    // Count starts when the first tween completes, so a second completion there would make this 2.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(failing->IsActive());
    EXPECT_EQ(Logged("bad step"), 1);
}

}  // namespace
}  // namespace felt::test
