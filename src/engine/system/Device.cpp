/*
 * Answers questions about the machine from Linux system files, environment variables and system
 * calls. The battery folder, machine id and product name are looked up once and kept in
 * function-local statics, whose initialization the language guards against concurrent first calls;
 * charge and status are read anew each time. SystemFile turns a failed read into an empty string,
 * from which callers such as Model choose their fallback. The graphics details are not detected
 * here but handed in through SetGraphics.
 */
#include "engine/system/Device.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/LogStream.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/system/Application.h"

namespace felt::engine::Device {
namespace {

GraphicsInfo sGraphics;

// Empty when this machine lacks the file or hides it.
std::string SystemFile(const std::string& path) {
    try {
        return Text::ValidUtf8(Text::Trim(Files::Read(path)));
    } catch (const std::exception&) {
        return {};
    }
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

std::string FindBatteryFolder() {
    // The variable replaces the search, so any folder with capacity and status files can act as
    // the battery.
    if (const char* folder = std::getenv("FELT_BATTERY")) return folder;
    std::error_code ignored;
    // With an error code, a folder that cannot be opened gives an empty walk instead of an
    // exception, and the result is then empty.
    for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", ignored)) {
        // The kernel marks the batteries of peripherals such as mice with the scope "Device". A
        // supply without a scope file reads as empty and stays eligible.
        const bool isPeripheral = SystemFile(supply.path() / "scope") == "Device";
        if (SystemFile(supply.path() / "type") == "Battery" && !isPeripheral) return supply.path();
    }
    return {};
}

BatteryStatus ParseBatteryStatus(std::string_view text) {
    if (text == "Charging") return BatteryStatus::Charging;
    if (text == "Discharging") return BatteryStatus::Discharging;
    if (text == "Not charging") return BatteryStatus::NotCharging;
    return text == "Full" ? BatteryStatus::Full : BatteryStatus::Unknown;
}

}  // namespace

Reachability NetworkReachability() {
    return Application::IsOffline() ? Reachability::NotReachable : Reachability::LocalNetwork;
}

const char* ReachabilityName(Reachability reachability) {
    constexpr const char* kNames[] = {"NotReachable", "CarrierNetwork", "LocalNetwork"};
    return kNames[static_cast<size_t>(reachability)];
}

BatteryState Battery() {
    static const std::string kFolder = FindBatteryFolder();
    if (kFolder.empty()) return {};
    // The kernel reports whole percents, so "57" becomes a level of 0.57. Without a readable
    // number the default state is returned, with level -1 and status Unknown.
    const auto percent = Text::ParseInteger(SystemFile(kFolder + "/capacity"));
    if (!percent) return {};
    return {static_cast<float>(*percent) / 100, ParseBatteryStatus(SystemFile(kFolder + "/status"))};
}

void Vibrate() {
    LogStream::Message("Simulated vibration");
}

std::string UniqueIdentifier() {
    // The machine id is confidential, so only a digest of it leaves the device.
    static const std::string kMachineId = SystemFile("/etc/machine-id");
    // The prefix makes the result differ from a plain digest of the machine id, which another
    // program could compute as well.
    return kMachineId.empty() ? kNoIdentifier : Digest::Md5("felt:" + kMachineId);
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string Model() {
    static const std::string kProduct = SystemFile("/sys/class/dmi/id/product_name");
    return kProduct.empty() ? "PC" : kProduct;
}

std::string ProcessorType() {
    // Kernels for some processors write no "model name" line. The answer is then the architecture,
    // such as "aarch64".
    return Regex(R"(model name\s*: (.*))").Find(SystemFile("/proc/cpuinfo"), 1).value_or(Kernel().machine);
}

int ProcessorCount() {
    // The library may report 0 when it cannot tell the count, so 1 is the least returned.
    static const int kCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return kCount;
}

int64_t MemoryMegabytes() {
    // The product is taken in 64 bits: 4194304 pages of 4096 bytes are 16 GiB, which gives 16384.
    return static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

std::string Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) {
            // The first variable that is not empty decides, even when it names no two-letter code.
            // "de_DE.UTF-8" gives "de", while "C" gives "en".
            return Regex("^[a-z]{2}(?![a-z])").Find(Text::ValidUtf8(locale)).value_or("en");
        }
    }
    return "en";
}

const GraphicsInfo& Graphics() {
    return sGraphics;
}

void SetGraphics(GraphicsInfo info) {
    sGraphics = std::move(info);
}

}  // namespace felt::engine::Device
