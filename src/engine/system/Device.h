#pragma once

#include <cstdint>
#include <string>

// What the machine says about itself. Any thread.
namespace felt::engine::Device {

enum class Reachability { NotReachable = 0, CarrierNetwork = 1, LocalNetwork = 2 };

Reachability NetworkReachability();
const char* ReachabilityName(Reachability reachability);

enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

struct BatteryState {
    float level = -1;  // from 0 to 1; -1 without a battery
    BatteryStatus status = BatteryStatus::Unknown;
};

BatteryState Battery();

// A desktop has no motor, so it only logs.
void Vibrate();

constexpr const char* kNoIdentifier = "n/a";

// Stable for the machine, and of no use to other apps; kNoIdentifier when the machine has none.
std::string UniqueIdentifier();

std::string OperatingSystem();
std::string Model();
std::string ProcessorType();
int ProcessorCount();
int64_t MemoryMegabytes();

// The two-letter code of the user's language, such as "en".
std::string Language();

struct GraphicsInfo {
    std::string name = "none";
    std::string vendor = "none";
    int memoryMegabytes = 0;
    std::string version = "none";
};

// Whatever draws says what it is before the first frame.
const GraphicsInfo& Graphics();
void SetGraphics(GraphicsInfo info);

}  // namespace felt::engine::Device
