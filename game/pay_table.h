#pragma once

#include "cards/hand_classes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The stake of every hand, taken at the deal.
inline constexpr std::int32_t kStake = 5;

// What a paying class pays for the stake, and its name on the pay charts.
struct Payout
{
    cards::HandClass handClass;
    std::string_view name;
    std::int16_t credits;
};

// The fixed pay table, best class first: entry k - 1 is class k. The game pays from it
// and the pay charts are drawn from it.
inline constexpr std::array<Payout, cards::kPayingClasses> kPayTable = {{
    {cards::HandClass::RoyalFlush, "Royal Flush", 3000},
    {cards::HandClass::FourDeuces, "4 Deuces", 1000},
    {cards::HandClass::DeucesRoyal, "Royal Flush w/2's", 125},
    {cards::HandClass::FiveOfAKind, "5 of a Kind", 80},
    {cards::HandClass::StraightFlush, "Straight Flush", 50},
    {cards::HandClass::FourOfAKind, "4 of a Kind", 20},
    {cards::HandClass::FullHouse, "Full House", 20},
    {cards::HandClass::Flush, "Flush", 15},
    {cards::HandClass::Straight, "Straight", 10},
    {cards::HandClass::ThreeOfAKind, "3 of a Kind", 5},
}};

// Credits paid for a hand of the class; nothing for None.
constexpr std::int16_t payout(cards::HandClass handClass)
{
    return cards::isWinning(handClass)
               ? kPayTable[static_cast<std::size_t>(cards::rank(handClass) - 1)].credits
               : 0;
}

static_assert([] {
    for (int k = 1; k <= cards::kPayingClasses; ++k) {
        if (cards::rank(kPayTable[static_cast<std::size_t>(k - 1)].handClass) != k)
            return false;
    }
    return true;
}());

} // namespace game
