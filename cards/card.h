#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace runtime {
class RandomSource;
}

namespace cards {

enum Suit : std::int16_t { Spades = 0, Diamonds = 1, Clubs = 2, Hearts = 3 };

// Value 1 is the Ace, 2 to 10 the pip cards, 11 Jack, 12 Queen, 13 King. Every 2 is wild.
struct Card
{
    std::int16_t suit = 0;
    std::int16_t value = 0;

    bool operator==(const Card&) const = default;
};

constexpr std::int16_t kDeuce = 2;

// Every card there is: four suits of thirteen values. A card outside them is only ever
// a mark that a test or a damaged value made.
inline constexpr int kValuesPerSuit = 13;
inline constexpr int kDeckSize = 4 * kValuesPerSuit;

constexpr bool isCard(int suit, int value)
{
    return suit >= Spades && suit <= Hearts && value >= 1 && value <= kValuesPerSuit;
}
constexpr bool isCard(const Card& card)
{
    return isCard(card.suit, card.value);
}

// The shuffle deals card numbers: 1..kDeckSize, 13 * suit + value.
using CardNumber = std::int16_t;

constexpr bool isCardNumber(int number)
{
    return number >= 1 && number <= kDeckSize;
}
constexpr CardNumber numberOf(const Card& card)
{
    return static_cast<CardNumber>(kValuesPerSuit * card.suit + card.value);
}

using Hand = std::array<Card, 5>;

// Reseeds the generator, then writes n distinct card numbers into deck[1..n].
// deck[0] and anything past n stay untouched.
void shuffle(std::int16_t n, std::span<CardNumber> deck, runtime::RandomSource& random);

// cards[i] takes the suit and value of numbers[i] for i = 1..n; a number that is no
// card leaves cards[i] as it was.
void numbersToCards(std::int16_t n, std::span<const CardNumber> numbers, std::span<Card> cards);

// Stable sort ascending by value (Aces first, Kings last).
void sortHand(Hand& hand);

} // namespace cards
