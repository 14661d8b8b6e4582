#include "cards/card.h"

#include "runtime/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace cards {

namespace {

// The elements 1..n are used; a count larger than the array would write outside it, so
// stop at the array's last element.
int usableCount(int n, std::size_t arraySize)
{
    const std::size_t last = arraySize == 0 ? 0 : arraySize - 1;
    const int fits = static_cast<int>(std::min<std::size_t>(last, INT16_MAX));
    return std::clamp(n, 0, fits);
}

// floor(remaining * r + 1) with nothing rounded before the floor: rounding the product
// or the sum to float would carry a value just below a card boundary onto the next
// card. The product of two floats has at most 48 significant bits, so a double holds
// it exactly, and adding 1 cannot round it across a whole number. The clamp only
// guards against a faulty source giving a value outside [0, 1): keep the position on
// a card that is still in the pool.
int drawPosition(int remaining, float r)
{
    const double position = std::floor(
        static_cast<double>(static_cast<float>(remaining)) * static_cast<double>(r) + 1.0);
    if (!(position >= 1.0)) {
        return 1;
    }
    if (position > static_cast<double>(remaining)) {
        return remaining;
    }
    return static_cast<int>(position);
}

} // namespace

void shuffle(std::int16_t n, std::span<CardNumber> deck, runtime::RandomSource& random)
{
    // Slot 53 is an end marker that moves down with the pool, so closing the gap after
    // a draw always has a slot to read.
    std::array<CardNumber, kDeckSize + 2> pool{};
    for (int slot = 1; slot <= kDeckSize + 1; ++slot) {
        pool[slot] = static_cast<CardNumber>(slot);
    }
    int remaining = kDeckSize;

    random.reseed();

    // Past 52 the pool would run dry.
    const int count = std::min(usableCount(n, deck.size()), kDeckSize);
    for (int k = 1; k <= count; ++k) {
        const int pos = drawPosition(remaining, random.next());
        deck[k] = pool[pos];
        for (int j = pos; j <= remaining; ++j) {
            pool[j] = pool[j + 1];
        }
        --remaining;
    }
}

void numbersToCards(std::int16_t n, std::span<const CardNumber> numbers, std::span<Card> cards)
{
    const int count = usableCount(n, std::min(numbers.size(), cards.size()));
    for (int i = 1; i <= count; ++i) {
        const CardNumber x = numbers[i];
        if (!isCardNumber(x))
            continue;
        cards[i].suit = static_cast<std::int16_t>((x - 1) / kValuesPerSuit);
        cards[i].value = static_cast<std::int16_t>((x - 1) % kValuesPerSuit + 1);
    }
}

void sortHand(Hand& hand)
{
    // Five fixed passes of neighbour swaps. Swapping only on a strictly greater value
    // keeps cards of equal value in the order they were dealt.
    for (int pass = 0; pass < 5; ++pass) {
        for (int i = 0; i < 4; ++i) {
            if (hand[i].value > hand[i + 1].value) {
                std::swap(hand[i], hand[i + 1]);
            }
        }
    }
}

} // namespace cards
