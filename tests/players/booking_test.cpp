/*
 * Tests PlayerStore::recordHandResult, which books one hand onto a PlayerRec. It adds the pay for
 * the class to credits and counts the hand in handsPlayed. A class from 1 to 10 also moves its own
 * counter and handsWon; any other class moves handsLost. Classes 1 to 3 also stamp their last-win
 * date from the store's clock. The fixture's clock reads the member moment, so a test sets the
 * booked date by assigning it. Sums stop at the 16-bit limits instead of wrapping, and
 * countersAgree checks that the totals still match the per-class counters.
 */
#include "cards/pay_table.h"
#include "players/player_store.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using players::PlayerRec;
using players::PlayerStore;
using test_records::countersAgree;
using Counter = std::int16_t PlayerRec::*;
using LastWin = runtime::OleDate PlayerRec::*;

// Any number as a class, the ones outside 1 to 10 too.
cards::HandClass handClass(int k)
{
    // Lets a case pass 0, -1 or 11 to recordHandResult just as it passes 1 to 10.
    return static_cast<cards::HandClass>(k);
}

// A player with some history, so that a counter or date that moves by mistake shows.
PlayerRec playedRecord()
{
    // Every counter and date starts at a distinct non-zero value. A booking that moves the wrong
    // field therefore breaks the whole-record comparison.
    PlayerRec r;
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
    // The clock lambda captures this and reads moment on each call. Changing moment between
    // bookings changes the date that is stamped.
    PlayerStore store{"unused", [this] { return moment; }};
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
    // Class 2 moves fourDeuces and lastFourDeuces, while class 3 moves deucesRoyals and
    // lastDeucesRoyal. Classes 4 to 10 stamp no date.
    const Case cases[] = {
        {0, 0, nullptr, nullptr},
        {1, 3000, &PlayerRec::royalFlushes, &PlayerRec::lastRoyalFlush},
        {2, 1000, &PlayerRec::fourDeuces, &PlayerRec::lastFourDeuces},
        {3, 125, &PlayerRec::deucesRoyals, &PlayerRec::lastDeucesRoyal},
        {4, 80, &PlayerRec::fiveOfAKinds, nullptr},
        {5, 50, &PlayerRec::straightFlushes, nullptr},
        {6, 20, &PlayerRec::fourOfAKinds, nullptr},
        {7, 20, &PlayerRec::fullHouses, nullptr},
        {8, 15, &PlayerRec::flushes, nullptr},
        {9, 10, &PlayerRec::straights, nullptr},
        {10, 5, &PlayerRec::threeOfAKinds, nullptr},
        {-1, 0, nullptr, nullptr}, // anything but 1 to 10 is a lost hand
        {11, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        PlayerRec rec = playedRecord();
        store.recordHandResult(rec, handClass(c.handClass));

        PlayerRec expected = playedRecord();
        // Traced for class 1: -5 + 3000 = 2995, with royalFlushes 1 → 2 and lastRoyalFlush set to
        // moment.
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
        // The whole record is compared, so a change to any other field, the name or creation date
        // included, fails.
        EXPECT_EQ(rec, expected) << "class " << c.handClass;
        EXPECT_TRUE(countersAgree(rec)) << "class " << c.handClass;
    }
}

TEST_F(Booking, ALaterWinMovesTheDateAgain)
{
    PlayerRec rec = playedRecord();
    store.recordHandResult(rec, cards::HandClass::FourDeuces);
    moment = 45601.5;
    store.recordHandResult(rec, cards::HandClass::FourDeuces);
    EXPECT_EQ(rec.fourDeuces, 4);
    EXPECT_EQ(rec.lastFourDeuces, 45601.5);
    // Two four-deuce wins at 1000 each: -5 + 2000 = 1995. The date is that of the second booking.
    EXPECT_EQ(rec.credits, -5 + 2000);
}

TEST_F(Booking, ALongSessionKeepsTheSums)
{
    PlayerRec rec;
    int expectedCredits = 0;
    // Three rounds of classes 0 to 10 make 33 hands. Class 0 is the only loss in a round, which
    // leaves 30 wins.
    for (int round = 0; round < 3; ++round) {
        for (std::int16_t k = 0; k <= 10; ++k) {
            store.recordHandResult(rec, handClass(k));
            expectedCredits += cards::payout(handClass(k));
            ASSERT_TRUE(countersAgree(rec));
        }
    }
    EXPECT_EQ(rec.handsPlayed, 33);
    EXPECT_EQ(rec.handsWon, 30);
    EXPECT_EQ(rec.credits, expectedCredits);
}

TEST_F(Booking, SumsStopAtTheSixteenBitLimits)
{
    PlayerRec rich = playedRecord();
    rich.credits = 32000;
    store.recordHandResult(rich, handClass(1));
    // 32000 + 3000 would be 35000, so the balance stops at 32767.
    EXPECT_EQ(rich.credits, 32767);
    EXPECT_EQ(rich.royalFlushes, 2); // the hand itself still counts
    store.recordHandResult(rich, handClass(10));
    EXPECT_EQ(rich.credits, 32767);
    EXPECT_TRUE(countersAgree(rich));

    // With HandsPlayed full no counter moves, so the sums still agree; the pay and
    // the date are still booked.
    PlayerRec veteran;
    // handsPlayed is already 32767. No counter may move for a loss, a royal flush or a flush, but
    // credits still take the payout, starting from 0.
    veteran.handsPlayed = 32767;
    veteran.handsWon = 100;
    veteran.flushes = 100;
    veteran.handsLost = 32667;
    for (const std::int16_t k : {0, 1, 8}) {
        PlayerRec rec = veteran;
        store.recordHandResult(rec, handClass(k));
        EXPECT_EQ(rec.handsPlayed, 32767) << k;
        EXPECT_EQ(rec.handsWon, 100) << k;
        EXPECT_EQ(rec.handsLost, 32667) << k;
        EXPECT_EQ(rec.royalFlushes, 0) << k;
        EXPECT_EQ(rec.flushes, 100) << k;
        EXPECT_EQ(rec.credits, cards::payout(handClass(k))) << k;
        EXPECT_TRUE(countersAgree(rec)) << k;
    }

    // A damaged record whose class counter is full: it does not wrap to -32768.
    PlayerRec damaged;
    // Only the class counter is full, yet handsWon and handsPlayed stay put too: the counters move
    // all together or not at all. The 1000 credits and the date are still booked.
    damaged.fourDeuces = 32767;
    damaged.handsWon = 5;
    damaged.handsPlayed = 5;
    store.recordHandResult(damaged, handClass(2));
    EXPECT_EQ(damaged.fourDeuces, 32767);
    EXPECT_EQ(damaged.handsWon, 5);
    EXPECT_EQ(damaged.handsPlayed, 5);
    EXPECT_EQ(damaged.credits, 1000);
    EXPECT_EQ(damaged.lastFourDeuces, moment);
}

TEST_F(Booking, ANegativeBalanceIsPaidLikeAnyOther)
{
    PlayerRec rec;
    rec.credits = -5;
    store.recordHandResult(rec, handClass(10));
    // -5 + 5 = 0. At -32768 a lost hand pays 0, so the floor holds.
    EXPECT_EQ(rec.credits, 0);
    rec.credits = -32768;
    store.recordHandResult(rec, handClass(0));
    EXPECT_EQ(rec.credits, -32768);
}

} // namespace
