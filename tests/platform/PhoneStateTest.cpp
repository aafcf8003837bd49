#include "platform/PlatformTest.h"
#include "platform/device/PhoneStateMgr.h"

namespace felt::test {
namespace {

using enum engine::Device::BatteryStatus;

class PhoneState : public PlatformTest {
protected:
    engine::Device::BatteryState battery{0.5, Discharging};
    const std::shared_ptr<PhoneStateMgr> monitor = Add<PhoneStateMgr>([this] { return battery; });
};

using PhoneStateThreads = PhoneState;

TEST_F(PhoneState, TheBatteryIsReportedAtOnceAndThenAtEachChange) {
    Listen({"CSBatteryUpdate"});
    EXPECT_EQ(PhoneStateMgr::Instance(), nullptr);
    EXPECT_THAT(Events(), ElementsAre("CSBatteryUpdate [0.5,2]"));
    RunSeconds(3);
    battery.status = Charging;
    RunSeconds(1.1);
    battery.level = 0.75;
    RunSeconds(3);
    EXPECT_THAT(Events(), ElementsAre("CSBatteryUpdate [0.5,1]", "CSBatteryUpdate [0.75,1]"));
    EXPECT_EQ(PhoneStateMgr::Instance()->GetmBatteryLevel(), 0.75);
}

TEST_F(PhoneState, APingIsReportedToTheBackEndOnlyWhileTheSwitchIsOn) {
    Listen({"CSPingUpdate"});
    GameCfgMgr::Instance()->localGameCfg->IP = "";
    monitor->PingUpdate(12);
    AppConst::IsPingApp = true;
    monitor->PingUpdate(34);

    EXPECT_THAT(Events(), ElementsAre("CSPingUpdate 12", "CSPingUpdate 34"));
    EXPECT_EQ(monitor->GetPingBackTime(), 34);
    EXPECT_EQ(monitor->internetReachability(), engine::Device::Reachability::LocalNetwork);
    AwaitRequest("type=602");
    EXPECT_EQ(web.Requests("type=602").size(), 1u);
}

TEST_F(PhoneStateThreads, PingsTheGameServerUntilItsNameDoesNotResolve) {
    GameCfgMgr::Instance()->localGameCfg->IP = "127.0.0.1:5000";
    const auto answered = [&] {
        RunSeconds(5);
        return Logged("--->>> ping time = ");
    };
    // Where the system allows no ICMP, pings only time out.
    ASSERT_TRUE(RunUntil([&] { return answered() >= 2 || !engine::Ping::IsAllowed(); }));
    EXPECT_EQ(Logged("Not pinging"), 0);

    const int before = answered();
    monitor->StartPingServer("");
    RunSeconds(20);
    EXPECT_EQ(Logged("Not pinging"), 1);
    EXPECT_EQ(answered(), before);
}

}  // namespace
}  // namespace felt::test
