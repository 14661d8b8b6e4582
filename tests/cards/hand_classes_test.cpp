#include "tests/support/card_notation.h"

#include "cards/hand_classes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::sortedHand;

using ClassCheck = bool (*)(const cards::Hand&);

// Ranking order, as the settlement asks them.
constexpr ClassCheck kTests[] = {
    cards::isRoyalFlush,    cards::isFourDeuces,   cards::isDeucesRoyal, cards::isFiveOfAKind,
    cards::isStraightFlush, cards::isFourOfAKind,  cards::isFullHouse,   cards::isFlush,
    cards::isStraight,      cards::isThreeOfAKind,
};

// The answers of all ten tests in ranking order: royal flush, four deuces, royal flush
// with deuces, five of a kind, straight flush, four of a kind, full house, flush,
// straight, three of a kind.
std::string answers(const cards::Hand& hand)
{
    std::string text;
    for (const ClassCheck test : kTests) {
        text += test(hand) ? '1' : '0';
    }
    return text;
}

struct Case
{
    const char* hand;
    const char* answers;
};

// Hands where a test's answer rests on one step of its rules (the deuces counted by
// their own value before the compaction, the Ace moved high, the run built down from
// the highest natural), and the answers given for hands of higher classes.
//                                                RF 4D DR 5K SF 4K FH FL ST 3K
const Case kCases[] = {
    // Four deuces: only a 10 to King beside them reads as a royal flush with deuces.
    {"AS 2D 2C 2H 2S", "0100110111"},
    {"2D 2C 2H 2S KS", "0110110111"},
    {"2S 2D 2C 2H TH", "0110110111"},
    {"2S 2D 2C 2H 7H", "0100110111"},
    // Wild fives of a kind are full houses and fours of a kind as well.
    {"2C 2D 7H 7S 7D", "0001011001"},
    {"2C 2D 2H 7S 7D", "0001011001"},
    {"2C 7H 7S 7D 7C", "0001011001"},
    // Kinds and houses.
    {"5S 5D KC KH KS", "0000001001"},
    {"7S 7D 7C 7H KS", "0000010001"},
    {"2C 5S 5D 9C 9H", "0000001001"},
    {"2C 7H 7S 7D KC", "0000010001"},
    {"2C 2D 5H 8S JD", "0000000001"},
    {"2C 3H 6S 9D QC", "0000000000"},
    {"5S 5D 9C 9H KS", "0000000000"},
    {"5S 5D 8C 9H KS", "0000000000"},
    {"5S 5D 6C 2H 2S", "0000010001"},
    // Flushes: the deuces' suits do not count.
    {"2S 2D 4H 7H KH", "0000000101"},
    {"3H 5H 8H JH KS", "0000000000"},
    // Straights.
    {"AS 2D 3C 4H 5S", "0000000010"},
    {"3S 4D 5C 6H 7S", "0000000010"},
    {"TS JD QC KH AS", "0000000010"},
    {"AS TD QC KH 2S", "0000000010"},
    {"QS KD AC 2H 2S", "0000000011"},
    {"KS AD 3C 4H 2S", "0000000000"},
    {"AS 5D 2C 2H 2S", "0000010011"},
    {"AS 6D 2C 2H 2S", "0000010001"},
    {"8S QD 2C 2H 2S", "0000010011"},
    {"8S KD 2C 2H 2S", "0000010001"},
    {"9S KD 2C 2H 2S", "0000010011"},
    {"JS AD 2C 2H 2S", "0000010011"},
    {"2C 5D 6H 7S 2H", "0000000011"},
    // Straight flushes and royal flushes.
    {"5H 6H 8H 9H 2C", "0000100110"},
    {"5H 6H 8H 9S 2C", "0000000010"},
    {"TH JH QH KH 2S", "0010100110"},
    {"AC KC 2S 2D 2H", "0010110111"},
    {"9S TS JS QS 2D", "0000100110"},
    {"AS 3S 4S 5S 2D", "0000100110"},
    {"JD QD AD 2S 2H", "0010100111"},
    {"TS JS QS KS AS", "1010100110"},
    {"TS JS QS KS AD", "0000000010"},
    {"TS JS QS KS 2S", "0010100110"},
};

TEST(ClassChecks, AnswerEachCaseAsTheRulesSay)
{
    for (const Case& c : kCases) {
        EXPECT_EQ(answers(sortedHand(c.hand)), c.answers) << c.hand;
    }
}

TEST(ClassChecks, FullHouseSortsItsOwnCopyOfAnUnsortedHand)
{
    // The only test that puts its copy in order itself: a hand in dealt order gets the
    // answer its sorted form gets, and the caller's cards stay where they were.
    const Case cases[] = {
        {"KS 5D KH 5S KC", "1"}, {"9H 2C 5S 9C 5D", "1"}, {"7H 2C 7S 2D 7D", "1"},
        {"KS 7D 7C 7H 7S", "0"}, {"9H KD 5S KH 5C", "0"}, {"2C KD 7H 5S 7D", "0"},
    };
    for (const Case& c : cases) {
        const cards::Hand dealt = test_support::parseHand(c.hand);
        const cards::Hand copy = dealt;
        EXPECT_EQ(cards::isFullHouse(dealt), c.answers[0] == '1') << c.hand;
        EXPECT_EQ(cards::isFullHouse(dealt), cards::isFullHouse(sortedHand(c.hand))) << c.hand;
        EXPECT_EQ(dealt, copy) << c.hand;
    }
}

TEST(ClassifyHand, FirstTestInRankingOrderThatAnswersDecides)
{
    struct Expected
    {
        const char* hand;
        cards::HandClass handClass;
    };
    const Expected cases[] = {
        {"TS JS QS KS AS", cards::HandClass::RoyalFlush},
        {"AS 2D 2C 2H 2S", cards::HandClass::FourDeuces},
        {"2D 2C 2H 2S KS", cards::HandClass::FourDeuces},
        {"TH JH QH KH 2S", cards::HandClass::DeucesRoyal},
        {"2C 2D 7H 7S 7D", cards::HandClass::FiveOfAKind},
        {"5H 6H 8H 9H 2C", cards::HandClass::StraightFlush},
        {"AS 5D 2C 2H 2S", cards::HandClass::FourOfAKind},
        {"2C 5S 5D 9C 9H", cards::HandClass::FullHouse},
        {"2S 2D 4H 7H KH", cards::HandClass::Flush},
        {"2C 5D 6H 7S 2H", cards::HandClass::Straight},
        {"2C 7H 7S 9D KC", cards::HandClass::ThreeOfAKind},
        {"AS 4D 7C 9H QS", cards::HandClass::None},
        {"5S 5D 9C 9H KS", cards::HandClass::None},
        {"5S 5D 8C 9H KS", cards::HandClass::None},
    };
    for (const Expected& c : cases) {
        EXPECT_EQ(cards::classifyHand(sortedHand(c.hand)), c.handClass) << c.hand;
    }
}

TEST(ClassifyHand, ImpossibleHandsGetAnAnswerWithoutFault)
{
    // Five deuces or unknown values cannot come out of a deck, but a corrupt hand must
    // still be answered without reading outside the cards.
    const cards::Hand fiveDeuces{{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 2}}};
    const cards::Hand nonsense{{{-4, 0}, {9, 0}, {0, 20}, {0, 20}, {7, 99}}};
    for (const cards::Hand& hand : {fiveDeuces, nonsense}) {
        const auto handClass = cards::classifyHand(hand);
        EXPECT_GE(handClass, cards::HandClass::None);
        EXPECT_LE(handClass, cards::HandClass::ThreeOfAKind);
    }
}

} // namespace
