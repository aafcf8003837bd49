/*
 * Puts the wall clock, text files and the engine's application and device calls behind plain
 * functions; the random generator is the one piece of state kept here.
 */
#include "core/SystemUtil.h"

#include <chrono>
#include <random>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"

namespace felt::ComUtil {
namespace {

template <class Unit>
int64_t SinceEpoch() {
    // Rounds rather than truncates: 1.6 s gives 2. An exact half goes to the even number, so 2.5 s
    // also gives 2.
    return std::chrono::round<Unit>(WallClock().time_since_epoch()).count();
}

}  // namespace

int64_t GetTimeStamp() {
    return SinceEpoch<std::chrono::seconds>();
}

int64_t GetTimeStampMilliseconds() {
    return SinceEpoch<std::chrono::milliseconds>();
}

std::string TimestampToTime(int64_t unixTimeStamp) {
    return DateTime::FromUnixSeconds(unixTimeStamp).ToString();
}

std::optional<std::string> ReadAllText(const std::string& fileName) {
    // Checked first, so the caller can tell a missing file from an empty one.
    if (!Files::IsFile(fileName)) return std::nullopt;
    return Text::Decode(Files::Read(fileName));
}

void WriteAllText(const std::string& fileName, const std::string& allTxt) {
    // Runs before the check below, so an empty text still makes the folder.
    Files::CreateFolderFor(fileName);
    if (!fileName.empty() && !allTxt.empty()) Files::Replace(fileName, allTxt);
}

void QuitGame() {
    engine::Application::Quit();
}

void SetTimeScale(float value) {
    engine::Time::SetScale(value);
}

std::string GetSystemLanguage() {
    return engine::Device::Language();
}

float GetRandIn0_1(int /*seed*/) {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::minstd_rand generator(std::random_device{}());
    return std::uniform_real_distribution<float>()(generator);
}

}  // namespace felt::ComUtil
