#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace table {

// The credits label counts in 32 bits, the player record in 16. Both stop at the
// record's limits, so a balance pushed past them by bets or wins never shows one
// figure on the table and another in the accounts file.
constexpr std::int32_t addCredits(std::int32_t balance, std::int32_t change)
{
    const std::int64_t sum = std::int64_t{balance} + change;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

} // namespace table
