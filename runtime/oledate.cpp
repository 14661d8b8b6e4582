#include "runtime/oledate.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace runtime {

namespace {

// 1 January 1970, the start of the system clock, as a date.
constexpr double kUnixEpochDays = static_cast<double>(
    (std::chrono::sys_days{std::chrono::January / 1 / 1970} - std::chrono::sys_days{kDayZero})
        .count());
static_assert(kUnixEpochDays == 25569.0);
constexpr double kDayLength = static_cast<double>(kSecondsPerDay);

// dayNumber counts whole days from 30 December 1899; the time moves to the day it
// falls on first, so what is left is a fraction of a day in [0, 1].
OleDate fromDayAndTime(double dayNumber, double secondsOfDay)
{
    const double carried = std::floor(secondsOfDay / kDayLength);
    dayNumber += carried;
    const double fraction = (secondsOfDay - carried * kDayLength) / kDayLength;
    if (dayNumber >= 0.0)
        return dayNumber + fraction;

    // A time a hair before midnight can round onto the next whole number, which reads
    // back as the start of the day before: the last value inside the day stands in,
    // and reads back as the following midnight, the time rounded to the second.
    const double date = dayNumber - fraction;
    const double dayBefore = dayNumber - 1.0;
    return date > dayBefore ? date : std::nextafter(dayBefore, 0.0);
}

} // namespace

OleDate oleDateFromCivil(int year, int month, int day, double secondsOfDay)
{
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    const auto sinceUnix = std::chrono::sys_days{ymd}.time_since_epoch().count();
    return fromDayAndTime(kUnixEpochDays + static_cast<double>(sinceUnix), secondsOfDay);
}

OleDate dateFromClock(std::time_t seconds, long nanoseconds)
{
    // The clock is read as whole seconds: a count of nanoseconds since 1970 runs out of
    // 64 bits in the year 2262, well inside the dates a record can hold.
    // Where no time zone is to be had, universal time is the closest honest answer: a
    // booking must never fail for want of a clock.
    std::int64_t offset = 0;
    std::tm local{};
    if (localtime_r(&seconds, &local) != nullptr) {
        offset = local.tm_gmtoff;
    }
    const std::int64_t localSeconds = static_cast<std::int64_t>(seconds) + offset;
    std::int64_t days = localSeconds / kSecondsPerDay;
    std::int64_t secondsOfDay = localSeconds % kSecondsPerDay;
    if (secondsOfDay < 0) {
        secondsOfDay += kSecondsPerDay;
        --days;
    }
    return fromDayAndTime(kUnixEpochDays + static_cast<double>(days),
                          static_cast<double>(secondsOfDay) +
                              static_cast<double>(nanoseconds) / 1e9);
}

OleDate now()
{
    timespec stamp{};
    if (clock_gettime(CLOCK_REALTIME, &stamp) != 0) {
        stamp.tv_sec = std::time(nullptr);
        stamp.tv_nsec = 0;
    }
    return dateFromClock(stamp.tv_sec, stamp.tv_nsec);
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
