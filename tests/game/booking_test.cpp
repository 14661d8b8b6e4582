#include "game/booking.h"

#include "players/player_record.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using players::PlayerRecord;
using test_support::countersAgree;
using Counter = std::int16_t PlayerRecord::*;
using LastWin = runtime::OleDate PlayerRecord::*;

// What each class pays, written out rather than read from the pay table, so that a
// wrong pay table fails here: entry k is class k, entry 0 a lost hand.
constexpr int kPays[] = {0, 3000, 1000, 125, 80, 50, 20, 20, 15, 10, 5};

// Any number as a class, the ones outside 1 to 10 too.
cards::HandClass handClass(int k)
{
    return static_cast<cards::HandClass>(k);
}

PlayerRecord playedRecord()
{
    return test_support::withHistory("Booked", -5);
}

class Booking : public ::testing::Test
{
protected:
    double moment = 45600.75;
};

TEST_F(Booking, EachClassMovesItsCounterCreditsAndDate)
{
    struct Case
    {
        std::int16_t handClass;
        int pays;
        Counter counter;
        LastWin lastWin;
    };
    const Case cases[] = {
        {0, 0, nullptr, nullptr},
        {1, 3000, &PlayerRecord::royalFlushes, &PlayerRecord::lastRoyalFlush},
        {2, 1000, &PlayerRecord::fourDeuces, &PlayerRecord::lastFourDeuces},
        {3, 125, &PlayerRecord::deucesRoyals, &PlayerRecord::lastDeucesRoyal},
        {4, 80, &PlayerRecord::fiveOfAKinds, nullptr},
        {5, 50, &PlayerRecord::straightFlushes, nullptr},
        {6, 20, &PlayerRecord::fourOfAKinds, nullptr},
        {7, 20, &PlayerRecord::fullHouses, nullptr},
        {8, 15, &PlayerRecord::flushes, nullptr},
        {9, 10, &PlayerRecord::straights, nullptr},
        {10, 5, &PlayerRecord::threeOfAKinds, nullptr},
        {-1, 0, nullptr, nullptr}, // anything but 1 to 10 is a lost hand
        {11, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        PlayerRecord rec = playedRecord();
        game::bookHand(rec, handClass(c.handClass), moment);

        PlayerRecord expected = playedRecord();
        expected.credits = static_cast<std::int16_t>(expected.credits + c.pays);
        expected.handsPlayed++;
        if (c.counter) {
            ++(expected.*c.counter);
            expected.handsWon++;
        } else {
            expected.handsLost++;
        }
        if (c.lastWin)
            expected.*c.lastWin = moment;
        EXPECT_EQ(rec, expected) << "class " << c.handClass;
        EXPECT_TRUE(countersAgree(rec)) << "class " << c.handClass;
    }
}

TEST_F(Booking, ALaterWinMovesTheDateAgain)
{
    PlayerRecord rec = playedRecord();
    game::bookHand(rec, cards::HandClass::FourDeuces, moment);
    moment = 45601.5;
    game::bookHand(rec, cards::HandClass::FourDeuces, moment);
    EXPECT_EQ(rec.fourDeuces, 4);
    EXPECT_EQ(rec.lastFourDeuces, 45601.5);
    EXPECT_EQ(rec.credits, -5 + 2000);
}

TEST_F(Booking, ALongSessionKeepsTheSums)
{
    PlayerRecord rec;
    int expectedCredits = 0;
    for (int round = 0; round < 3; ++round) {
        for (std::int16_t k = 0; k <= 10; ++k) {
            game::bookHand(rec, handClass(k), moment);
            expectedCredits += kPays[k];
            ASSERT_TRUE(countersAgree(rec));
        }
    }
    EXPECT_EQ(rec.handsPlayed, 33);
    EXPECT_EQ(rec.handsWon, 30);
    EXPECT_EQ(rec.credits, expectedCredits);
}

TEST_F(Booking, SumsStopAtTheSixteenBitLimits)
{
    PlayerRecord rich = playedRecord();
    rich.credits = 32000;
    game::bookHand(rich, handClass(1), moment);
    EXPECT_EQ(rich.credits, 32767);
    EXPECT_EQ(rich.royalFlushes, 2); // the hand itself still counts
    game::bookHand(rich, handClass(10), moment);
    EXPECT_EQ(rich.credits, 32767);
    EXPECT_TRUE(countersAgree(rich));

    // With HandsPlayed full no counter moves, so the sums still agree; the pay and
    // the date are still booked.
    PlayerRecord veteran;
    veteran.handsPlayed = 32767;
    veteran.handsWon = 100;
    veteran.flushes = 100;
    veteran.handsLost = 32667;
    for (const std::int16_t k : {0, 1, 8}) {
        PlayerRecord rec = veteran;
        game::bookHand(rec, handClass(k), moment);
        EXPECT_EQ(rec.handsPlayed, 32767) << k;
        EXPECT_EQ(rec.handsWon, 100) << k;
        EXPECT_EQ(rec.handsLost, 32667) << k;
        EXPECT_EQ(rec.royalFlushes, 0) << k;
        EXPECT_EQ(rec.flushes, 100) << k;
        EXPECT_EQ(rec.credits, kPays[k]) << k;
        EXPECT_TRUE(countersAgree(rec)) << k;
    }
}

// Only a damaged record has one counter full while HandsPlayed still has room. Counting
// on would wrap that counter to -32768, so none of the counters moves; the pay and the
// date are still booked.
TEST_F(Booking, AFullCounterOnADamagedRecordNeverWraps)
{
    struct Case
    {
        const char* full;
        Counter counter;
        std::int16_t handClass;
    };
    const Case cases[] = {
        {"Four Deuces", &PlayerRecord::fourDeuces, 2},
        {"Won, on a win", &PlayerRecord::handsWon, 2},
        {"Lost, on a loss", &PlayerRecord::handsLost, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord damaged;
        damaged.handsPlayed = 5;
        damaged.handsWon = 3;
        damaged.fourDeuces = 3;
        damaged.handsLost = 2;
        damaged.*c.counter = 32767;
        game::bookHand(damaged, handClass(c.handClass), moment);

        PlayerRecord expected;
        expected.handsPlayed = 5;
        expected.handsWon = 3;
        expected.fourDeuces = 3;
        expected.handsLost = 2;
        expected.*c.counter = 32767;
        expected.credits = static_cast<std::int16_t>(kPays[c.handClass]);
        if (c.handClass == 2)
            expected.lastFourDeuces = moment;
        EXPECT_EQ(damaged, expected) << c.full << " full";
    }
}

TEST_F(Booking, ANegativeBalanceIsPaidLikeAnyOther)
{
    PlayerRecord rec;
    rec.credits = -5;
    game::bookHand(rec, handClass(10), moment);
    EXPECT_EQ(rec.credits, 0);
    rec.credits = -32768;
    game::bookHand(rec, handClass(0), moment);
    EXPECT_EQ(rec.credits, -32768);
}

} // namespace
