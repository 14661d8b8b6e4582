#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace players {

// A balance after a change of credits: a bet, a payout, a starting balance. The
// record keeps credits in 16 bits and the game table's display counts in 32; both
// stop at the record's limits, so a balance pushed past them never shows one figure
// on the table and another in the accounts file.
constexpr std::int16_t addCredits(std::int32_t balance, std::int32_t change)
{
    const std::int64_t sum = std::int64_t{balance} + change;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace players
