#pragma once

#include "cards/card.h"

#include <cstdint>

namespace cards {

// Paying classes in ranking order, the best first. The numbers are the ones the
// accounts file and the pictures count by: class k is the k-th counter of a record.
enum class HandClass : std::int16_t {
    None = 0,
    RoyalFlush = 1,
    FourDeuces = 2,
    DeucesRoyal = 3,
    FiveOfAKind = 4,
    StraightFlush = 5,
    FourOfAKind = 6,
    FullHouse = 7,
    Flush = 8,
    Straight = 9,
    ThreeOfAKind = 10,
};
inline constexpr int kPayingClasses = 10;

// The class's place in ranking order, 1 for the best, 0 for None.
constexpr int rank(HandClass handClass)
{
    return static_cast<int>(handClass);
}

// Whether the class is one of the ten that pay; None, or a number no hand has (only a
// damaged record could give one), is not.
constexpr bool isWinning(HandClass handClass)
{
    return rank(handClass) >= 1 && rank(handClass) <= kPayingClasses;
}

// The ten class checks. Each takes a hand sorted by sortHand() and never changes it. For
// hands of a higher class some of them answer yes as well; the first check in ranking
// order that answers yes decides.
bool isRoyalFlush(const Hand& hand);
bool isFourDeuces(const Hand& hand);
bool isDeucesRoyal(const Hand& hand);
bool isFiveOfAKind(const Hand& hand);
bool isStraightFlush(const Hand& hand);
bool isFourOfAKind(const Hand& hand);
bool isFullHouse(const Hand& hand);
bool isFlush(const Hand& hand);
bool isStraight(const Hand& hand);
bool isThreeOfAKind(const Hand& hand);

// Asks all ten tests in ranking order, as the settlement does, and gives the class
// of the first that answers yes (None when none does).
HandClass classifyHand(const Hand& hand);

} // namespace cards
