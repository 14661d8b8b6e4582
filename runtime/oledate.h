#pragma once

#include <cstdint>
#include <optional>

namespace runtime {

// Dates as the accounts file stores them: days since 30 December 1899, the
// fraction being the local time of day.
using OleDate = double;

// The current local date and time (universal time when the system knows no local time).
OleDate now();

// The date of a local calendar day (proleptic Gregorian, month 1..12) plus a time of
// day given in seconds since midnight. Meant for days from 30 December 1899 on; earlier
// days count negative with the time still added.
OleDate oleDateFromCivil(int year, int month, int day, double secondsOfDay = 0);

// Nearest whole number of days, a half going to the even neighbour; nothing for a
// value that has no 32-bit answer (NaN, infinities, out of range).
std::optional<std::int32_t> toInt32Rounded(OleDate date);

} // namespace runtime
