#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The wall clock, text files and the device.
namespace felt::ComUtil {

// Since 1970 in UTC, rounded to the nearest. Any thread.
int64_t GetTimeStamp();
int64_t GetTimeStampMilliseconds();

// "yyyy-MM-dd HH:mm:ss" in the device's time zone.
std::string TimestampToTime(int64_t unixTimeStamp);

// Nothing when the file does not exist.
std::optional<std::string> ReadAllText(const std::string& fileName);

// Makes the folder; an empty text leaves the file as it is.
void WriteAllText(const std::string& fileName, const std::string& allTxt);

void QuitGame();
void SetTimeScale(float value);

// A two-letter code such as "en".
std::string GetSystemLanguage();

// Always empty.
inline std::string ReadCpuInfo() {
    return {};
}

// From one shared generator; the seed is not used.
float GetRandIn0_1(int seed = 0);

}  // namespace felt::ComUtil
