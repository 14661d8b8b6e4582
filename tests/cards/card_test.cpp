#include "cards/card.h"

#include "tests/support/card_notation.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <vector>

namespace {

using cards::Card;
using cards::CardNumber;
using cards::Spades;
using test_support::parseHand;
using test_support::toNotation;

constexpr CardNumber kUntouched = -7;

// Deck elements 0..53, all marked so that any write outside 1..n shows.
std::array<CardNumber, 54> markedDeck()
{
    std::array<CardNumber, 54> deck;
    deck.fill(kUntouched);
    return deck;
}

const float kJustBelowOne = std::nextafter(1.0f, 0.0f);

TEST(Shuffle, ScriptedExtremesDealTheWholeDeckInOrder)
{
    struct Case
    {
        float r;
        bool ascending;
    };
    for (const Case c : {Case{0.0f, true}, Case{kJustBelowOne, false}}) {
        SCOPED_TRACE(c.r);
        test_support::ScriptedRandom random({c.r});
        auto deck = markedDeck();
        cards::shuffle(52, deck, random);
        for (int k = 1; k <= 52; ++k) {
            EXPECT_EQ(deck[k], c.ascending ? k : 53 - k) << "draw " << k;
        }
        EXPECT_EQ(deck[0], kUntouched);
        EXPECT_EQ(deck[53], kUntouched);
        EXPECT_EQ(random.reseedCount(), 1);
    }
}

TEST(Shuffle, DrawIsThePosThSmallestCardLeft)
{
    // pos = floor(remaining * r + 1): 52 * 0.5 + 1 = 27 takes 27; then 51 * 0.5 + 1 = 26.5
    // takes the 26th smallest left, 26; then 50 * 0.25 + 1 = 13.5 takes 13; then
    // 49 * 0.999 + 1 = 49.95 takes the 49th smallest of 1..52 without 13, 26, 27: 52.
    test_support::ScriptedRandom random({0.5f, 0.5f, 0.25f, 0.999f});
    auto deck = markedDeck();
    cards::shuffle(4, deck, random);
    EXPECT_EQ((std::vector<CardNumber>(deck.begin() + 1, deck.begin() + 5)),
              (std::vector<CardNumber>{27, 26, 13, 52}));
    EXPECT_EQ(deck[5], kUntouched);
}

TEST(Shuffle, NothingIsRoundedBeforeTheFloor)
{
    // Just below 32/52, 52 * r + 1 is a hair under 33: the draw takes the 32nd card.
    // Worked out in float, the sum rounds up to 33 and would take the 33rd.
    const float r = std::nextafter(32.0f / 52.0f, 0.0f);
    ASSERT_EQ(52.0f * r + 1.0f, 33.0f) << "the case only shows the fault if float rounds up";
    test_support::ScriptedRandom random({r});
    auto deck = markedDeck();
    cards::shuffle(1, deck, random);
    EXPECT_EQ(deck[1], 32);
}

// floor(remaining * r) + 1 in whole numbers, independent of floating-point rounding:
// r = mantissa * 2^(exponent - 24) with a 24-bit mantissa.
int exactPosition(int remaining, float r)
{
    int exponent = 0;
    const float fraction = std::frexp(r, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    const int shift = 24 - exponent; // r < 1, so at least 24
    const std::uint64_t product = static_cast<std::uint64_t>(remaining) * mantissa;
    return static_cast<int>(shift >= 64 ? 0 : product >> shift) + 1;
}

TEST(Shuffle, EveryCardBoundaryFallsWhereExactArithmeticPutsIt)
{
    // For each count of cards left, the values of r around every boundary k / remaining
    // between two positions: the floats nearest to it, and the generator's own 24-bit
    // steps nearest to it. Draws of 0 first take the smallest cards, so the pool left
    // is 53 - remaining .. 52 and the card dealt tells the position. The position only
    // grows with r, so agreeing on both sides of every boundary means agreeing on all
    // 2^24 values the clock generator can give, for every count.
    std::vector<float> values;
    int checked = 0;
    for (int remaining = 1; remaining <= 52; ++remaining) {
        values = {0.0f, std::numeric_limits<float>::denorm_min(), kJustBelowOne};
        for (int k = 1; k < remaining; ++k) {
            float near = static_cast<float>(static_cast<double>(k) / remaining);
            for (int step = 0; step < 3; ++step)
                near = std::nextafter(near, 0.0f);
            for (int step = 0; step < 5; ++step) {
                values.push_back(near);
                near = std::nextafter(near, 1.0f);
            }
            const std::int64_t m = (std::int64_t{k} << 24) / remaining;
            for (std::int64_t grid = m - 1; grid <= m + 2; ++grid)
                values.push_back(std::ldexp(static_cast<float>(grid), -24));
        }
        const int before = 52 - remaining;
        for (const float r : values) {
            std::vector<float> script(static_cast<std::size_t>(before), 0.0f);
            script.push_back(r);
            test_support::ScriptedRandom random(script);
            auto deck = markedDeck();
            cards::shuffle(static_cast<std::int16_t>(before + 1), deck, random);
            ASSERT_EQ(deck[before + 1], before + exactPosition(remaining, r))
                << "remaining " << remaining << ", r " << std::hexfloat << r;
            ++checked;
        }
    }
    EXPECT_GT(checked, 52 * 3);
}

TEST(Shuffle, OutOfRangeValuesStayInsideThePool)
{
    // A faulty source must not make the shuffle read or deal outside the cards left.
    for (const float r : {-0.5f, 1.0f, 7.0f, NAN, INFINITY, -INFINITY}) {
        SCOPED_TRACE(r);
        test_support::ScriptedRandom random({r});
        auto deck = markedDeck();
        cards::shuffle(52, deck, random);
        std::set<CardNumber> dealt(deck.begin() + 1, deck.begin() + 53);
        EXPECT_EQ(dealt.size(), 52u);
        EXPECT_EQ(*dealt.begin(), 1);
        EXPECT_EQ(*dealt.rbegin(), 52);
    }
}

TEST(Shuffle, TenCardsAreDistinctAndNothingElseIsWritten)
{
    runtime::ClockRandom random;
    for (int round = 0; round < 200; ++round) {
        auto deck = markedDeck();
        cards::shuffle(10, deck, random);
        std::set<CardNumber> dealt(deck.begin() + 1, deck.begin() + 11);
        ASSERT_EQ(dealt.size(), 10u);
        ASSERT_GE(*dealt.begin(), 1);
        ASSERT_LE(*dealt.rbegin(), 52);
        ASSERT_EQ(deck[0], kUntouched);
        ASSERT_TRUE(std::all_of(deck.begin() + 11, deck.end(),
                                [](CardNumber n) { return n == kUntouched; }));
    }
}

TEST(Shuffle, CountsOutsideTheDeckOrArrayWriteNothingBeyondIt)
{
    struct Case
    {
        std::int16_t n;
        std::size_t arraySize;
        int written;
    };
    for (const Case c :
         {Case{0, 54, 0}, Case{-3, 54, 0}, Case{60, 54, 52}, Case{10, 6, 5}, Case{10, 0, 0}}) {
        SCOPED_TRACE(c.n);
        test_support::ScriptedRandom random({0.0f});
        auto deck = markedDeck();
        cards::shuffle(c.n, std::span(deck).first(c.arraySize), random);
        EXPECT_EQ(random.reseedCount(), 1) << "the generator is reseeded on every call";
        for (int k = 0; k < 54; ++k) {
            const bool written = k >= 1 && k <= c.written;
            EXPECT_EQ(deck[k], written ? k : kUntouched) << "element " << k;
        }
    }
}

TEST(NumbersToCards, MapsNumbersToSuitAndValue)
{
    struct Case
    {
        CardNumber number;
        Card card;
    };
    const Card unchanged{3, 9};
    const std::vector<Case> cases = {
        {1, {0, 1}},     {13, {0, 13}},   {14, {1, 1}},     {26, {1, 13}}, {27, {2, 1}},
        {39, {2, 13}},   {40, {3, 1}},    {52, {3, 13}},    {28, {2, 2}},  {0, unchanged},
        {53, unchanged}, {-1, unchanged}, {999, unchanged},
    };
    std::vector<CardNumber> numbers{0};
    for (const Case& c : cases) {
        numbers.push_back(c.number);
    }
    std::vector<Card> dealt(numbers.size(), unchanged);
    cards::numbersToCards(static_cast<std::int16_t>(cases.size()), numbers, dealt);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(dealt[i + 1], cases[i].card) << "number " << cases[i].number;
    }
    EXPECT_EQ(dealt[0], unchanged);
}

// Card numbers and cards name each other one to one, and only inside the deck: the
// shuffle, the card notation and the card faces all ask these.
TEST(Deck, NumbersAndCardsMatchOneToOneInsideTheDeck)
{
    for (int number = -1; number <= 54; ++number) {
        const bool inDeck = number >= 1 && number <= 52;
        EXPECT_EQ(cards::isCardNumber(number), inDeck) << "number " << number;
        if (!inDeck)
            continue;
        std::array<CardNumber, 2> numbers{0, static_cast<CardNumber>(number)};
        std::array<Card, 2> dealt{};
        cards::numbersToCards(1, numbers, dealt);
        EXPECT_TRUE(cards::isCard(dealt[1])) << "number " << number;
        EXPECT_EQ(cards::numberOf(dealt[1]), number);
    }
    struct Case
    {
        int suit, value;
        bool card;
    };
    const Case cases[] = {
        {0, 1, true},  {3, 13, true}, {2, 2, true},   {-1, 5, false},
        {4, 5, false}, {1, 0, false}, {1, 14, false}, {65536, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cards::isCard(c.suit, c.value), c.card) << c.suit << ", " << c.value;
}

TEST(NumbersToCards, TouchesOnlyElementsOneToN)
{
    // The spans are cut from the middle of larger arrays, so a step outside them lands on
    // memory that is ours to check: the cards around a span carry a mark that a write
    // would overwrite, and the numbers around one are real card numbers, so a read there
    // would deal a card that does not belong.
    constexpr std::size_t kGuard = 3;
    constexpr CardNumber kNumberOutside = 52;
    const Card mark{-7, -7};
    const Card blank{0, 0};
    struct Case
    {
        std::int16_t n;
        std::size_t numbersSize;
        std::size_t cardsSize;
        int written;
    };
    // Counts past the end of either span stop at the last element of the shorter one.
    const Case cases[] = {
        {0, 4, 4, 0},  {-1, 4, 4, 0}, {2, 4, 4, 2}, {40, 4, 4, 3},
        {40, 3, 6, 2}, {40, 6, 3, 2}, {5, 0, 4, 0}, {5, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << ", " << c.numbersSize << " numbers, "
                                        << c.cardsSize << " cards");
        std::array<CardNumber, 16> numberStore;
        numberStore.fill(kNumberOutside);
        const auto numbers = std::span(numberStore).subspan(kGuard, c.numbersSize);
        // Spades from the 5 up, element 0 included: it is not one of the cards to deal.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            numbers[i] = static_cast<CardNumber>(5 + i);
        }
        std::array<Card, 16> cardStore;
        cardStore.fill(mark);
        const auto dealt = std::span(cardStore).subspan(kGuard, c.cardsSize);
        std::ranges::fill(dealt, blank);

        cards::numbersToCards(c.n, numbers, dealt);

        for (std::size_t k = 0; k < cardStore.size(); ++k) {
            const auto i = static_cast<int>(k) - static_cast<int>(kGuard);
            Card expected = mark;
            if (i >= 0 && i < static_cast<int>(c.cardsSize)) {
                expected = i >= 1 && i <= c.written ? Card{Spades, static_cast<std::int16_t>(5 + i)}
                                                    : blank;
            }
            EXPECT_EQ(cardStore[k], expected) << "element " << i << " of the cards";
        }
    }
}

TEST(SortHand, SortsByValueAndKeepsEqualValuesInDealtOrder)
{
    struct Case
    {
        const char* dealt;
        const char* sorted;
    };
    const Case cases[] = {
        {"KS AD 2C AH 2S", "AD AH 2C 2S KS"}, {"AS 2D 3C 4H 5S", "AS 2D 3C 4H 5S"},
        {"KS QD JC TH 9S", "9S TH JC QD KS"}, {"7H 7S 7D 7C 2H", "2H 7H 7S 7D 7C"},
        {"KH KS AD AC AH", "AD AC AH KH KS"},
    };
    for (const Case& c : cases) {
        auto hand = parseHand(c.dealt);
        cards::sortHand(hand);
        EXPECT_EQ(toNotation(hand), c.sorted) << "dealt " << c.dealt;
    }
}

} // namespace
