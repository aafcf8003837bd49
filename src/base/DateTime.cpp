#include "base/DateTime.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

#include "base/Error.h"

namespace felt {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// The last whole year that a 32-bit time_t holds.
constexpr int64_t kLastYearOf32Bits = 2037;

struct Date {
    int64_t year;
    unsigned month;
    unsigned day;
};

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b < 0);
}

// Days since 1970-01-01 in the proleptic Gregorian calendar, exact for every date whose day count fits
// in 64 bits (public-domain algorithms by Howard Hinnant).
constexpr int64_t DaysFromCivil(Date date) {
    const int64_t year = date.year - (date.month <= 2);
    const int64_t era = FloorDiv(year, 400);
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear =
        (153 * (date.month > 2 ? date.month - 3 : date.month + 9) + 2) / 5 + date.day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr Date CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2), month, dayOfYear - (153 * shiftedMonth + 2) / 5 + 1};
}

static_assert(DaysFromCivil({2038, 1, 19}) == 24855 && CivilFromDays(-719468).year == 0);

// Sunday is 0.
constexpr int64_t Weekday(int64_t days) {
    return days + 4 - FloorDiv(days + 4, 7) * 7;
}

constexpr bool IsDate(Date date) {
    return CivilFromDays(DaysFromCivil(date)).day == date.day;
}

// What the C library takes the zone's offset to be at an instant that its time_t holds.
std::optional<int64_t> LibraryOffset(int64_t seconds) {
    if (!std::in_range<std::time_t>(seconds)) return std::nullopt;
    const auto instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&instant, &local)) return std::nullopt;
    // From the fields rather than tm_gmtoff, so that the date is the library's to the second.
    const int64_t days =
        DaysFromCivil({int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
                       static_cast<unsigned>(local.tm_mday)});
    return days * kSecondsPerDay + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec - seconds;
}

// The offset in force at `seconds`. Beyond a 32-bit time_t, a later instant has the offset of the
// same day and time in the latest year before 2038 whose day falls on the same weekday, which is how
// a zone's yearly rules go on; an earlier one has the offset of 1901, before any zone kept summer time.
std::optional<int64_t> ZoneOffset(int64_t seconds) {
    if (std::in_range<std::time_t>(seconds)) return LibraryOffset(seconds);
    if (seconds < 0) return LibraryOffset(std::numeric_limits<std::time_t>::min());
    const int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const Date date = CivilFromDays(days);
    for (int64_t year = kLastYearOf32Bits; year > kLastYearOf32Bits - 28; --year) {
        const Date same{year, date.month, date.day};
        if (IsDate(same) && Weekday(DaysFromCivil(same)) == Weekday(days)) {
            return LibraryOffset(DaysFromCivil(same) * kSecondsPerDay + (seconds - days * kSecondsPerDay));
        }
    }
    return std::nullopt;
}

}  // namespace

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    tzset();
    const std::optional<int64_t> offset = ZoneOffset(seconds);
    int64_t local = 0;
    if (!offset || __builtin_add_overflow(seconds, *offset, &local)) {
        throw Error("the time stamp {} is out of range", seconds);
    }
    const int64_t days = FloorDiv(local, kSecondsPerDay);
    const Date date = CivilFromDays(days);
    // The years that a std::tm holds, up to the last of four digits.
    if (date.year > 9999 || date.year < int64_t{INT_MIN} + 1900) {
        throw Error("the time stamp {} is out of range", seconds);
    }
    const auto second = static_cast<int>(local - days * kSecondsPerDay);
    return {static_cast<int>(date.year),
            static_cast<int>(date.month),
            static_cast<int>(date.day),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

DateTime DateTime::Now() {
    return FromUnixSeconds(UnixSeconds());
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::chrono::system_clock::time_point WallClock() {
#ifdef SYS_clock_gettime64
    // The C library's clock has 32-bit seconds here, the kernel's own call 64.
    struct {
        int64_t seconds;
        int64_t nanoseconds;
    } now{};
    if (syscall(SYS_clock_gettime64, CLOCK_REALTIME, &now) == 0) {
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(now.seconds) + std::chrono::nanoseconds(now.nanoseconds)));
    }
#endif
    return std::chrono::system_clock::now();
}

int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(WallClock()).time_since_epoch().count();
}

}  // namespace felt
