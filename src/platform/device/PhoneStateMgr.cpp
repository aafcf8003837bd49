/*
 * Keeps two endless routines going, one that reads the battery every second and one that looks at
 * the current ping every five. Each stores what it found in the fields behind the getters and then
 * raises an event for the scripts. The ping side starts once a server is known, from the local
 * game config at the first frame or from a later StartPingServer.
 */
#include "platform/device/PhoneStateMgr.h"

#include <fmt/core.h>

#include "base/LogStream.h"
#include "core/AppConst.h"
#include "engine/system/Settings.h"
#include "net/DickDataMgr.h"
#include "net/ProbeUtil.h"
#include "platform/ToScripts.h"
#include "resources/GameCfgMgr.h"

namespace felt {
namespace {

constexpr int32_t kPingReport = 602;

}  // namespace

PhoneStateMgr::PhoneStateMgr(BatteryReader readBattery)
    : mReadBattery(std::move(readBattery)),
      mIP(engine::Settings::GetText("PhoneStateMgr", "mIP")),
      mPingIP(mIP) {}

void PhoneStateMgr::OnFirstFrame() {
    SetInstance();
    StartRoutine(WatchBattery());
    if (const auto& config = GameCfgMgr::Instance()->localGameCfg) StartPingServer(config->IP);
}

engine::Routine PhoneStateMgr::WatchBattery() {
    for (;;) {
        const auto [level, status] = mReadBattery();
        if (level != mBatteryLevel || status != mBatteryStatus) {
            // Stored before the event is raised, so a listener that asks the getters sees the new
            // values.
            mBatteryLevel = level;
            mBatteryStatus = status;
            BatteryUpdate(level, status);
        }
        co_await engine::WaitSeconds(mTimeInterval);
    }
}

void PhoneStateMgr::BatteryUpdate(float batteryLevel, engine::Device::BatteryStatus batteryStatus) {
    const auto status = static_cast<int32_t>(batteryStatus);
    ToScripts::Raise("CSBatteryUpdate", Value::List{batteryLevel, status});
    LogStream::Message(fmt::format("--->>> batteryLevel = {} bStatus = {}", batteryLevel, status));
}

void PhoneStateMgr::StartPingServer(const std::string& serverIP) {
    mIP = serverIP;
    mPingIP = GetIP(serverIP);
    if (mPingIP == ComUtil::kNoSuchDomain) {
        LogStream::Warning(fmt::format("Not pinging \"{}\": {}", mIP, mPingIP));
        // Dropping the ping leaves routines from earlier calls running but idle, as WatchPing
        // skips a null one.
        mPing = nullptr;
        return;
    }
    SendPinge(mPingIP);
    StartRoutine(WatchPing());
}

std::string PhoneStateMgr::GetIP(const std::string& url) {
    return ComUtil::GetDomainIP(url);
}

void PhoneStateMgr::SendPinge(const std::string& ip) {
    mPing = std::make_shared<engine::Ping>(ip);
}

engine::Routine PhoneStateMgr::WatchPing() {
    for (;;) {
        if (mPing) CheckPing();
        co_await engine::WaitSeconds(mPingTimeInterval);
    }
}

void PhoneStateMgr::CheckPing() {
    if (mPing->IsDone()) {
        // The time has to be read before SendPinge replaces the finished ping.
        Guarded([this] { PingUpdate(mPing->Time()); });
        SendPinge(mPingIP);
        mPingTime = 0;
    }
    // A ping that was just sent counts this pass too, so it is replaced if the next finds it unanswered.
    mPingTime += mPingTimeInterval;
    // With one routine, a ping sent after an answer stands at 5 at once and is replaced at 10 on
    // the next pass. One sent after a timeout starts from 0, so it gets two passes.
    if (mPingTime > mPingTimeOut) {
        mPingTime = 0;
        SendPinge(mPingIP);
    }
}

void PhoneStateMgr::PingUpdate(int32_t time) {
    networkReachability = engine::Device::NetworkReachability();
    mPingBackTime = time;
    LogStream::Message(fmt::format("--->>> ping time = {}", time));
    ToScripts::Raise("CSPingUpdate", time);
    if (AppConst::IsPingApp) DickDataMgr::Instance()->SendDickData(kPingReport);
}

}  // namespace felt
