#include "base/DateTime.h"

#include <ctime>
#include <utility>

#include "base/Error.h"

namespace felt {

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    const auto instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    tzset();
    if (!std::in_range<std::time_t>(seconds) || !localtime_r(&instant, &local) ||
        local.tm_year > 9999 - 1900) {
        throw Error("the time stamp {} is out of range", seconds);
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime DateTime::Now() {
    return FromUnixSeconds(std::time(nullptr));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace felt
