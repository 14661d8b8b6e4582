/*
 * Tests game::statisticsOf, which turns a PlayerRecord's counters into win and per-class
 * percentages and into last-win dates. Every percentage is a count divided by handsPlayed and
 * multiplied by 100. The class shares come out in the same order as players::kClassCounters. Each
 * last-win date is either kept as it stands or reported as absent when it rounds to day zero.
 */
#include "game/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using players::PlayerRecord;

TEST(Statistics, PercentagesAreSharesOfHandsPlayedNotOfHandsWon)
{
    struct Case
    {
        std::int16_t won, played, flushes;
        float overall, flushShare;
    };
    // Traced rows: 1 of 3 gives 33.33…; 2 of 4 gives 50, and 1 flush of 4 gives 25. With 0 played
    // the figures must be 0 rather than NaN. A negative win count gives a negative share, not a
    // clamped one.
    const Case cases[] = {
        {0, 0, 0, 0.0f, 0.0f}, // no hand yet: nothing to divide by
        {1, 3, 0, static_cast<float>(100.0 / 3), 0.0f},
        {2, 4, 1, 50.0f, 25.0f},
        {3, 3, 3, 100.0f, 100.0f},
        {-3, 32767, 1, static_cast<float>(-300.0 / 32767), static_cast<float>(100.0 / 32767)},
    };
    for (const Case& c : cases) {
        PlayerRecord rec;
        rec.handsWon = c.won;
        rec.handsPlayed = c.played;
        rec.flushes = c.flushes;
        const game::Statistics figures = game::statisticsOf(rec);
        // EXPECT_EQ on floats asks for exact equality. The expected values are worked in double
        // and then narrowed with static_cast.
        EXPECT_EQ(figures.winPercentage, c.overall) << c.won << "/" << c.played;
        // Slot 7 is the flush share. Here it is checked against the flush counter alone.
        EXPECT_EQ(figures.classPercentages[7], c.flushShare) << c.flushes << "/" << c.played;
    }
}

TEST(Statistics, EachClassHasItsOwnShareBestFirst)
{
    PlayerRecord rec;
    rec.handsPlayed = 100;
    // kClassCounters holds member pointers to the class counters. Counter k gets k + 1, so with
    // 100 hands played slot k must read exactly k + 1 percent. This ties classPercentages to the
    // order of kClassCounters.
    for (std::size_t k = 0; k < players::kClassCounters.size(); ++k)
        rec.*players::kClassCounters[k] = static_cast<std::int16_t>(k + 1);
    const game::Statistics figures = game::statisticsOf(rec);
    for (std::size_t k = 0; k < figures.classPercentages.size(); ++k)
        EXPECT_EQ(figures.classPercentages[k], static_cast<float>(k + 1)) << "class " << k + 1;
}

// Only a date that rounds to day 0 is "never"; a damaged date that has no whole number
// of days is a date as it stands.
TEST(Statistics, LastWinIsNeverOnlyAtZeroDays)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double date;
        bool never;
    };
    const Case cases[] = {
        {0.0, true},
        {0.4, true},
        {0.5, true},
        {-0.5, true},
        {0.6, false},
        {1.5, false},
        {-0.6, false},
        {45000.75, false},
        {nan, false},
        {-1e300, false},
        {std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        PlayerRecord rec;
        rec.lastRoyalFlush = c.date;
        // Slot 0 follows lastRoyalFlush, slot 1 follows lastFourDeuces and slot 2 follows
        // lastDeucesRoyal. lastDeucesRoyal is fixed at 45000.75, so slot 2 must always be present
        // with that value.
        rec.lastDeucesRoyal = 45000.75;
        rec.lastFourDeuces = c.date;
        const game::Statistics figures = game::statisticsOf(rec);
        EXPECT_EQ(figures.lastWins[0].has_value(), !c.never) << c.date;
        EXPECT_EQ(figures.lastWins[1].has_value(), !c.never) << c.date;
        ASSERT_TRUE(figures.lastWins[2].has_value());
        EXPECT_EQ(*figures.lastWins[2], 45000.75);
        // NaN never compares equal, even to itself, so its value cannot be checked this way.
        if (!c.never && !std::isnan(c.date)) {
            EXPECT_EQ(*figures.lastWins[0], c.date);
        }
    }
}

} // namespace
