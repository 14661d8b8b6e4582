#pragma once

#include "cards/hand_tests.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cards {

// The stake of every hand, taken at the deal.
inline constexpr std::int32_t kStake = 5;

// What a paying class pays for the stake, and its name on the pay charts.
struct Payout
{
    HandClass handClass;
    std::string_view name;
    std::int16_t credits;
};

// The fixed pay table, best class first: entry k - 1 is class k. The game pays from it
// and the pay charts are drawn from it.
inline constexpr std::array<Payout, kPayingClasses> kPayTable = {{
    {HandClass::RoyalFlush, "Royal Flush", 3000},
    {HandClass::FourDeuces, "4 Deuces", 1000},
    {HandClass::DeucesRoyal, "Royal Flush w/2's", 125},
    {HandClass::FiveOfAKind, "5 of a Kind", 80},
    {HandClass::StraightFlush, "Straight Flush", 50},
    {HandClass::FourOfAKind, "4 of a Kind", 20},
    {HandClass::FullHouse, "Full House", 20},
    {HandClass::Flush, "Flush", 15},
    {HandClass::Straight, "Straight", 10},
    {HandClass::ThreeOfAKind, "3 of a Kind", 5},
}};

// Credits paid for a hand of the class; nothing for None.
constexpr std::int16_t payout(HandClass handClass)
{
    return isWinning(handClass) ? kPayTable[static_cast<std::size_t>(rank(handClass) - 1)].credits
                                : 0;
}

static_assert([] {
    for (int k = 1; k <= kPayingClasses; ++k) {
        if (rank(kPayTable[static_cast<std::size_t>(k - 1)].handClass) != k)
            return false;
    }
    return true;
}());

} // namespace cards
