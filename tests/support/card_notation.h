#pragma once

#include "cards/card.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// Short card notation for test tables: rank A 2-9 T J Q K, then suit S D C H, cards
// separated by blanks ("AS TD 2C KH 7H"). Throws std::invalid_argument on anything else.
std::vector<cards::Card> parseCards(std::string_view text);

// Exactly five cards, in the order written.
cards::Hand parseHand(std::string_view text);

// Five cards put in order by sortHand(), as every hand test expects them.
cards::Hand sortedHand(std::string_view text);

// A card outside any deck shows as "??", so that a comparison with it fails readably.
std::string toNotation(const cards::Hand& hand);

} // namespace test_support

namespace cards {

// Lets a failed comparison show the card itself; a mark outside any deck shows too.
inline void PrintTo(const Card& card, std::ostream* out)
{
    *out << "{suit " << card.suit << ", value " << card.value << "}";
}

} // namespace cards
