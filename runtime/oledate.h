#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace runtime {

// Dates as the accounts file stores them: days since 30 December 1899, the
// fraction being the local time of day. Before that day the whole part is the
// (negative) day and the time of day is taken away from it, so 29 December 1899 at
// 6 o'clock is -1.25; every reader and writer of dates keeps to this.
using OleDate = double;

// Day 0 of the count, and the length of a day that the fraction is a share of.
inline constexpr std::chrono::year_month_day kDayZero{std::chrono::year{1899},
                                                      std::chrono::December, std::chrono::day{30}};
inline constexpr std::int64_t kSecondsPerDay = 86400;

// The current local date and time (universal time when the system knows no local time).
OleDate now();

// The local date and time at a reading of the system clock: whole seconds since
// 1 January 1970 (universal time) and the nanoseconds within that second. now()
// is this applied to the clock; tests hand it any moment they like.
OleDate dateFromClock(std::time_t seconds, long nanoseconds);

// The date of a calendar day (proleptic Gregorian, month 1..12) plus a time of day
// given in seconds since midnight; a time outside 0..86400 moves to the day it falls on.
OleDate oleDateFromCivil(int year, int month, int day, double secondsOfDay = 0);

// Nearest whole number of days, a half going to the even neighbour; nothing for a
// value that has no 32-bit answer (NaN, infinities, out of range).
std::optional<std::int32_t> toInt32Rounded(OleDate date);

} // namespace runtime
