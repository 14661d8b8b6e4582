// Every one of the 2,598,960 five-card hands, classified as the settlement classifies
// them. The class counts and the table of which hands each check accepts are the
// strongest check the class checks have: a slip in any rule moves some count.

#include "cards/card.h"
#include "cards/hand_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using cards::Card;
using cards::Hand;

constexpr int kClasses = 11;
using ClassCounts = std::array<std::int64_t, kClasses>;

using HandTest = bool (*)(const Hand&);

struct NamedTest
{
    const char* name;
    HandTest test;
};

constexpr NamedTest kTests[] = {
    {"isRoyalFlush", cards::isRoyalFlush},       {"isFourDeuces", cards::isFourDeuces},
    {"isDeucesRoyal", cards::isDeucesRoyal},     {"isFiveOfAKind", cards::isFiveOfAKind},
    {"isStraightFlush", cards::isStraightFlush}, {"isFourOfAKind", cards::isFourOfAKind},
    {"isFullHouse", cards::isFullHouse},         {"isFlush", cards::isFlush},
    {"isStraight", cards::isStraight},           {"isThreeOfAKind", cards::isThreeOfAKind},
};

// Hands per class: none, then classes 1 (royal flush) to 10 (three of a kind).
constexpr ClassCounts kClassCounts = {2'119'728, 4,      48,     480,    624,    2'068,
                                      31'552,    12'672, 14'472, 62'232, 355'080};

// For each test in ranking order, the hands of each class (none, 1..10) it answers yes for.
constexpr std::array<ClassCounts, 10> kAccepted = {{
    //  0  1   2    3    4      5       6       7       8       9       10
    {0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},                                   // royal flush
    {0, 0, 48, 0, 0, 0, 0, 0, 0, 0, 0},                                  // four deuces
    {0, 4, 16, 480, 0, 0, 0, 0, 0, 0, 0},                                // royal w/ deuces
    {0, 0, 0, 0, 624, 0, 0, 0, 0, 0, 0},                                 // five of a kind
    {0, 4, 48, 480, 0, 2'068, 0, 0, 0, 0, 0},                            // straight flush
    {0, 0, 48, 160, 624, 496, 31'552, 0, 0, 0, 0},                       // four of a kind
    {0, 0, 0, 0, 624, 0, 0, 12'672, 0, 0, 0},                            // full house
    {0, 4, 48, 480, 0, 2'068, 400, 0, 14'472, 0, 0},                     // flush
    {0, 4, 48, 480, 0, 2'068, 1'968, 0, 0, 62'232, 0},                   // straight
    {0, 0, 48, 400, 624, 1'576, 31'552, 12'672, 3'960, 19'800, 355'080}, // three of a kind
}};

// The class a hand should get, worked out from what each class means, deuces standing
// for any cards, independently of the ten tests.
cards::HandClass expectedClass(const Hand& hand)
{
    int deuces = 0;
    std::array<int, 15> ofValue{}; // by value, the Ace at 1
    std::array<int, 4> ofSuit{};
    int naturals = 0;
    for (const Card& card : hand) {
        if (card.value == cards::kDeuce) {
            ++deuces;
        } else {
            ++naturals;
            ++ofValue[card.value];
            ++ofSuit[card.suit];
        }
    }
    const bool oneSuit = *std::max_element(ofSuit.begin(), ofSuit.end()) == naturals;
    const int largestGroup = *std::max_element(ofValue.begin(), ofValue.end());
    const bool distinct = largestGroup <= 1;
    int pairs = 0;
    bool triple = false;
    for (const int n : ofValue) {
        pairs += n == 2 ? 1 : 0;
        triple = triple || n == 3;
    }
    // Every natural inside one run of five values, the Ace low or high.
    const auto inRunFrom = [&](int low) {
        for (int v = 1; v <= 13; ++v) {
            if (v == cards::kDeuce || ofValue[v] == 0) {
                continue;
            }
            const bool inside = (v >= low && v <= low + 4) || (v == 1 && low == 10);
            if (!inside) {
                return false;
            }
        }
        return true;
    };
    bool inRun = false;
    for (int low = 1; low <= 10; ++low) {
        inRun = inRun || inRunFrom(low);
    }
    const bool royalValues = inRunFrom(10); // 10, J, Q, K, A only

    if (deuces == 0 && oneSuit && distinct && royalValues) {
        return cards::HandClass::RoyalFlush;
    }
    if (deuces == 4) {
        return cards::HandClass::FourDeuces;
    }
    if (deuces >= 1 && oneSuit && distinct && royalValues) {
        return cards::HandClass::DeucesRoyal;
    }
    if (deuces >= 1 && largestGroup == naturals) {
        return cards::HandClass::FiveOfAKind;
    }
    if (oneSuit && distinct && inRun) {
        return cards::HandClass::StraightFlush;
    }
    if (largestGroup + deuces >= 4) {
        return cards::HandClass::FourOfAKind;
    }
    if ((deuces == 0 && triple && pairs == 1) || (deuces == 1 && pairs == 2)) {
        return cards::HandClass::FullHouse;
    }
    if (oneSuit) {
        return cards::HandClass::Flush;
    }
    if (distinct && inRun) {
        return cards::HandClass::Straight;
    }
    if (largestGroup + deuces >= 3) {
        return cards::HandClass::ThreeOfAKind;
    }
    return cards::HandClass::None;
}

struct Tally
{
    ClassCounts classes{};
    std::array<ClassCounts, 10> accepted{};
    std::int64_t disagreements = 0;
};

// Deals every hand of five card numbers, turns them into cards in the given order of
// the five numbers, sorts and classifies it.
Tally tallyAllHands(const std::array<int, 5>& dealOrder)
{
    Tally tally;
    std::array<cards::CardNumber, 6> numbers{};
    std::array<Card, 6> dealt{};
    for (int a = 1; a <= 48; ++a) {
        for (int b = a + 1; b <= 49; ++b) {
            for (int c = b + 1; c <= 50; ++c) {
                for (int d = c + 1; d <= 51; ++d) {
                    for (int e = d + 1; e <= 52; ++e) {
                        const int chosen[5] = {a, b, c, d, e};
                        for (int i = 0; i < 5; ++i) {
                            numbers[i + 1] = static_cast<cards::CardNumber>(chosen[dealOrder[i]]);
                        }
                        cards::numbersToCards(5, numbers, dealt);
                        Hand hand;
                        std::copy(dealt.begin() + 1, dealt.end(), hand.begin());
                        cards::sortHand(hand);

                        const cards::HandClass found = cards::classifyHand(hand);
                        ++tally.classes[static_cast<std::size_t>(cards::rank(found))];
                        for (int t = 0; t < 10; ++t) {
                            if (kTests[t].test(hand)) {
                                ++tally.accepted[t][static_cast<std::size_t>(cards::rank(found))];
                            }
                        }
                        if (found != expectedClass(hand)) {
                            ++tally.disagreements;
                        }
                    }
                }
            }
        }
    }
    return tally;
}

void expectTables(const Tally& tally)
{
    for (int k = 0; k < kClasses; ++k) {
        EXPECT_EQ(tally.classes[k], kClassCounts[k]) << "hands of class " << k;
    }
    for (int t = 0; t < 10; ++t) {
        for (int k = 0; k < kClasses; ++k) {
            EXPECT_EQ(tally.accepted[t][k], kAccepted[t][k])
                << kTests[t].name << " on hands of class " << k;
        }
    }
    EXPECT_EQ(tally.disagreements, 0) << "hands not given the class their cards make";
}

TEST(AllHands, ClassCountsAndAcceptedHandsPerTest)
{
    expectTables(tallyAllHands({0, 1, 2, 3, 4}));
}

TEST(AllHands, OrderAmongEqualValuesChangesNothing)
{
    // Dealt in the reverse order, cards of equal value reach the tests with their suits
    // the other way round.
    expectTables(tallyAllHands({4, 3, 2, 1, 0}));
}

} // namespace
