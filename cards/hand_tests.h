#pragma once

#include "cards/card.h"

#include <cstdint>

namespace cards {

// Paying classes in ranking order, the best first.
enum HandClass : std::int16_t {
    hcNone = 0,
    hcRoyalFlush = 1,
    hcFourDeuces = 2,
    hcDeucesRoyal = 3,
    hcFiveOfAKind = 4,
    hcStraightFlush = 5,
    hcFourOfAKind = 6,
    hcFullHouse = 7,
    hcFlush = 8,
    hcStraight = 9,
    hcThreeOfAKind = 10,
};

// The ten hand tests. Each takes a hand sorted by sortHand(), never changes it and
// answers 1 or 0. For hands of a higher class some of them answer 1 as well; the
// first test in ranking order that answers 1 decides.
std::int16_t isRoyalFlush(const Hand& hand);
std::int16_t isFourDeuces(const Hand& hand);
std::int16_t isDeucesRoyal(const Hand& hand);
std::int16_t isFiveOfAKind(const Hand& hand);
std::int16_t isStraightFlush(const Hand& hand);
std::int16_t isFourOfAKind(const Hand& hand);
std::int16_t isFullHouse(const Hand& hand);
std::int16_t isFlush(const Hand& hand);
std::int16_t isStraight(const Hand& hand);
std::int16_t isThreeOfAKind(const Hand& hand);

// Asks all ten tests in ranking order, as the settlement does, and gives the class
// of the first that answers 1 (hcNone when none does).
HandClass classifyHand(const Hand& hand);

} // namespace cards
