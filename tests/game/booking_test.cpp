#include "game/booking.h"

#include "game/pay_table.h"
#include "players/player_record.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using players::PlayerRecord;
using test_records::countersAgree;
using Counter = std::int16_t PlayerRecord::*;
using LastWin = runtime::OleDate PlayerRecord::*;

// Any number as a class, the ones outside 1 to 10 too.
cards::HandClass handClass(int k)
{
    return static_cast<cards::HandClass>(k);
}

// A player with some history, so that a counter or date that moves by mistake shows.
PlayerRecord playedRecord()
{
    PlayerRecord r;
    r.playerName = "Booked" + std::string(24, ' ');
    r.dateCreated = 45000.5;
    r.credits = -5;
    r.royalFlushes = 1;
    r.fourDeuces = 2;
    r.deucesRoyals = 3;
    r.fiveOfAKinds = 4;
    r.straightFlushes = 5;
    r.fourOfAKinds = 6;
    r.fullHouses = 7;
    r.flushes = 8;
    r.straights = 9;
    r.threeOfAKinds = 10;
    r.handsWon = 55;
    r.handsLost = 45;
    r.handsPlayed = 100;
    r.lastRoyalFlush = 45001.25;
    r.lastDeucesRoyal = 45002.25;
    r.lastFourDeuces = 45003.25;
    return r;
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
            expectedCredits += game::payout(handClass(k));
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
        EXPECT_EQ(rec.credits, game::payout(handClass(k))) << k;
        EXPECT_TRUE(countersAgree(rec)) << k;
    }

    // A damaged record whose class counter is full: it does not wrap to -32768.
    PlayerRecord damaged;
    damaged.fourDeuces = 32767;
    damaged.handsWon = 5;
    damaged.handsPlayed = 5;
    game::bookHand(damaged, handClass(2), moment);
    EXPECT_EQ(damaged.fourDeuces, 32767);
    EXPECT_EQ(damaged.handsWon, 5);
    EXPECT_EQ(damaged.handsPlayed, 5);
    EXPECT_EQ(damaged.credits, 1000);
    EXPECT_EQ(damaged.lastFourDeuces, moment);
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
