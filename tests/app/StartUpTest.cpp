/*
 * Starts the app in-process and checks when the log viewer exists and when frame rates reach the
 * scripts. Start comes first in each test: it writes the packaged configuration, wires the floors
 * and then creates the first scene, so a preference that should count at the start is set before
 * it. Afterwards the tests drive time with RunSeconds and RunFrames and read the scene's Transform
 * tree or the list that the event listener fills.
 */
#include "app/Initialization.h"
#include "app/Wiring.h"
#include "core/log/Log.h"
#include "engine/frame/Time.h"
#include "engine/system/Prefs.h"
#include "presentation/UIMgr.h"
#include "resources/LocalGameCfgData.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

class StartUp : public EngineTest {
protected:
    void Start(const std::string& packaged = "{}") {
        folder.Write("app/builtin/gamecfg.json", packaged);
        WireFloors();
        Initialization::CreateFirstScene();
    }

    // Inactive ones included.
    static engine::Transform* Viewer() {
        return Initialization::Instance()->GetTransform().Find(LocalGameCfgData::kLogViewerName);
    }

    // False for a viewer that is gone as well as for an inactive one; a test that must tell these
    // apart asks Viewer() for null.
    static bool ViewerIsActive() { return Viewer() && Viewer()->Owner().IsActiveSelf(); }

    // The frame rates that the scripts are told of from now on.
    std::vector<int>& FrameRates() {
        // The listener writes into the fixture's own vector, so a test can clear the returned
        // reference and go on collecting.
        UIMgr::Instance()->AttachListener("CSUpdateFPS", [this](const auto& event) {
            frameRates.push_back(static_cast<int>(static_cast<EventDataLua&>(*event).value.AsInteger()));
        });
        return frameRates;
    }

    std::vector<int> frameRates;
};

TEST_F(StartUp, TheLogViewerComesOnlyWithItsPreferenceAndGoesForGoodWithTheLog) {
    engine::Prefs::SetInt(LocalGameCfgData::openLogKEY, 1);
    Start();
    EXPECT_TRUE(ViewerIsActive());

    Initialization::Instance()->LogValid(false);
    Log::Error("unheard");
    Initialization::Instance()->LogValid(true);
    Log::Debug("heard");
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(Logged("unheard"), 0);
    EXPECT_EQ(Logged("heard"), 1);
}

TEST_F(StartUp, AFirstStartKeepsThePackagedSwitchForTheLogViewer) {
    Start(R"({"openLog": false})");
    EXPECT_FALSE(ViewerIsActive());
    EXPECT_EQ(engine::Prefs::GetInt(LocalGameCfgData::openLogKEY), 0);
}

TEST_F(StartUp, TheFrameRateGoesToTheScriptsEveryIntervalWhileSwitchedOn) {
    Start();
    std::vector<int>& rates = FrameRates();
    RunSeconds(30);
    EXPECT_THAT(rates, IsEmpty()) << "off until the switch reply says otherwise";

    Initialization::Instance()->IsFrame = true;
    RunSeconds(9.9);
    EXPECT_THAT(rates, IsEmpty());
    // With the 9.9 seconds before, 20.3 have now passed, which holds two whole intervals of ten.
    RunSeconds(10.4);
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_NEAR(rates[0], 30, 1);
    EXPECT_NEAR(rates[1], 30, 1);

    // Stopped time makes frames of no length, which have no rate to tell.
    rates.clear();
    // Without an interval to wait for, three frames are enough, and an empty list can only come
    // from their having no length.
    Initialization::Instance()->updateTimeval = 0;
    engine::Time::SetScale(0);
    RunFrames(3);
    EXPECT_THAT(rates, IsEmpty());
    engine::Time::SetScale(2);
    RunFrames(3);
    EXPECT_THAT(rates, Not(IsEmpty()));
    EXPECT_NEAR(rates.front(), 30, 1) << "the scale cancels out";
}

}  // namespace
}  // namespace felt::test
