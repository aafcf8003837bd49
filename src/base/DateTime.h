#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace felt {

// A date and time of day in the device's time zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // With the zone offset in force at that instant, for any instant up to the year 9999, on a 32-bit
    // target as well. Throws for an instant that no calendar holds.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime Now();

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
};

// The system clock, good past 2038 on a 32-bit target too.
std::chrono::system_clock::time_point WallClock();
// Its whole seconds since 1970, as time(nullptr) counts them.
int64_t UnixSeconds();

}  // namespace felt
