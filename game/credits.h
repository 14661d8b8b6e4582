#pragma once

#include "players/player_record.h"

#include <cstdint>

namespace game {

// The balance a new account starts with.
inline constexpr std::int32_t kStartCredits = 200;

// A balance after a change of credits: a bet or a payout. The
// record keeps credits in 16 bits and the game table's display counts in 32; both
// stop at the record's limits, so a balance pushed past them never shows one figure
// on the table and another in the accounts file.
constexpr std::int16_t addCredits(std::int32_t balance, std::int32_t change)
{
    return players::creditsWithinRecord(std::int64_t{balance} + change);
}

} // namespace game
