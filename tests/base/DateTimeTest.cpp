#include "base/DateTime.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "base/Error.h"

namespace felt::test {
namespace {

std::string Local(const char* zone, int64_t seconds) {
    setenv("TZ", zone, 1);
    return DateTime::FromUnixSeconds(seconds).ToString();
}

// A 32-bit time_t ends at 2147483647; past it the zone's yearly rules carry on, across its changes.
TEST(DateTime, InstantsPast2038KeepTheirZonesRules) {
    const struct {
        const char* zone;
        int64_t seconds;
        const char* local;
    } cases[] = {
        {"UTC", 2147483647, "2038-01-19 03:14:07"},
        {"UTC", 2147483648, "2038-01-19 03:14:08"},
        {"America/New_York", 2147483648, "2038-01-18 22:14:08"},
        {"America/New_York", 2530767599, "2050-03-13 01:59:59"},
        {"America/New_York", 2530767600, "2050-03-13 03:00:00"},
        {"Europe/London", 3402867599, "2077-10-31 01:59:59"},
        {"Europe/London", 3402867600, "2077-10-31 01:00:00"},
        {"Australia/Sydney", 4079001599, "2099-04-05 02:59:59"},
        {"Australia/Sydney", 4079001600, "2099-04-05 02:00:00"},
        {"America/Sao_Paulo", 2525860800, "2050-01-15 09:00:00"},  // no summer time since 2019
        {"Asia/Kolkata", 4107538800, "2100-03-01 04:30:00"},       // 2100 has no 29 February
        {"America/New_York", 4133980799, "2100-12-31 18:59:59"},
        {"UTC", 4294967295, "2106-02-07 06:28:15"},
        {"UTC", 253402300799, "9999-12-31 23:59:59"},
        {"UTC", -4102444800, "1840-01-01 00:00:00"},
    };
    for (const auto& [zone, seconds, local] : cases)
        EXPECT_EQ(Local(zone, seconds), local) << zone << " " << seconds;
}

TEST(DateTime, AnInstantThatNoCalendarHoldsIsAnError) {
    for (const int64_t seconds : {int64_t{253402300800}, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(Local("UTC", seconds), Error) << seconds;
    }
    EXPECT_THROW(Local("Asia/Tokyo", 253402300799 - 9 * 3600 + 1), Error);
}

int64_t SecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec;
}

// time() reads a coarse clock that may lag the precise one by a tick after a second turns, so it bounds the
// reading from below only; two readings of the precise clock bound it from both sides.
TEST(DateTime, TheClockAgreesWithTheSystems) {
    const int64_t coarse = std::time(nullptr);
    const int64_t before = SecondsOf(CLOCK_REALTIME);
    const int64_t now = UnixSeconds();
    const int64_t after = SecondsOf(CLOCK_REALTIME);
    EXPECT_LE(coarse, before);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace
}  // namespace felt::test
