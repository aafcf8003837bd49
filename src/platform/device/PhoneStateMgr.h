#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/system/Device.h"
#include "engine/web/Ping.h"

namespace felt {

// Watches the battery and the round trip to the game server, and raises "CSBatteryUpdate" at each change
// and "CSPingUpdate" after each ping on the window manager. Its `Instance` is null until its first frame.
// Main thread only.
class PhoneStateMgr : public engine::Component, public SingleInstance<PhoneStateMgr> {
public:
    using BatteryReader = std::function<engine::Device::BatteryState()>;

    explicit PhoneStateMgr(BatteryReader readBattery = engine::Device::Battery);

    void OnFirstFrame() override;

    // As last read.
    float GetmBatteryLevel() const { return mBatteryLevel; }
    int32_t GetBatteryStatus() const { return static_cast<int32_t>(mBatteryStatus); }

    // As at the last ping that finished.
    int32_t GetPingBackTime() const { return mPingBackTime; }
    engine::Device::Reachability internetReachability() const { return networkReachability; }

    // Pings this server from now on; a name that does not resolve is logged and not pinged. Each call adds
    // a routine that looks for the answer.
    void StartPingServer(const std::string& serverIP);

    // The address of a host name or of a web address's host, or a fixed failure text. It blocks.
    static std::string GetIP(const std::string& url);

    // Replaces the ping in flight.
    void SendPinge(const std::string& ip);

    void BatteryUpdate(float batteryLevel, engine::Device::BatteryStatus batteryStatus);
    void PingUpdate(int32_t time);

private:
    engine::Routine WatchBattery();
    engine::Routine WatchPing();
    void CheckPing();

    static constexpr float mTimeInterval = 1;
    static constexpr float mPingTimeInterval = 5;
    static constexpr float mPingTimeOut = 5;

    const BatteryReader mReadBattery;
    float mBatteryLevel = 0;
    engine::Device::BatteryStatus mBatteryStatus = engine::Device::BatteryStatus::Unknown;

    std::shared_ptr<engine::Ping> mPing;
    std::string mIP;
    std::string mPingIP;
    float mPingTime = 0;  // how long the ping in flight has been waited for
    int32_t mPingBackTime = 0;
    engine::Device::Reachability networkReachability = engine::Device::Reachability::NotReachable;
};

}  // namespace felt
