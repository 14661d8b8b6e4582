#pragma once

#include <cstdint>
#include <optional>

namespace runtime {

// Dates as the accounts file stores them: days since 30 December 1899, the
// fraction being the local time of day.
using OleDate = double;

OleDate now();

// Nearest whole number of days, a half going to the even neighbour; nothing for a
// value that has no 32-bit answer (NaN, infinities, out of range).
std::optional<std::int32_t> toInt32Rounded(OleDate date);

} // namespace runtime
