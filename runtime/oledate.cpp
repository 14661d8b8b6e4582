#include "runtime/oledate.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace runtime {

namespace {

// 1 January 1970, the start of the system clock, as a date.
constexpr double kUnixEpochDays = 25569.0;
constexpr double kSecondsPerDay = 86400.0;

} // namespace

OleDate oleDateFromCivil(int year, int month, int day, double secondsOfDay)
{
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    const auto sinceUnix = std::chrono::sys_days{ymd}.time_since_epoch().count();
    return kUnixEpochDays + static_cast<double>(sinceUnix) + secondsOfDay / kSecondsPerDay;
}

OleDate now()
{
    using namespace std::chrono;
    const auto stamp = system_clock::now();
    const auto whole = floor<std::chrono::seconds>(stamp);
    const std::time_t seconds = system_clock::to_time_t(whole);
    const auto fraction = duration<double>(stamp - whole).count();
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // No time zone to be had: universal time is the closest honest answer, and a
        // booking must never fail for want of a clock.
        return kUnixEpochDays + (static_cast<double>(seconds) + fraction) / kSecondsPerDay;
    }
    const double secondsOfDay =
        local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return oleDateFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, secondsOfDay);
}

std::optional<std::int32_t> toInt32Rounded(OleDate date)
{
    if (!std::isfinite(date)) {
        return std::nullopt;
    }
    double rounded = std::floor(date);
    const double rest = date - rounded;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace runtime
