/*
 * Checks that game::addCredits adds a 32-bit change to a 32-bit balance and answers a 16-bit value
 * held to the int16 range: sums inside it pass through, and any sum past either end stops at that
 * end.
 */
#include "game/credits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();

TEST(Credits, StopAtTheRecordsLimits)
{
    struct Case
    {
        std::int32_t balance, change;
        std::int16_t expected;
    };
    // The last two cases would overflow even a 32-bit sum, and they must still stop at the 16-bit
    // limits.
    const Case cases[] = {
        {200, -5, 195},
        {-15, 5, -10},
        {kMax, 5, kMax},
        {kMax - 2, 5, kMax},
        {kMin, -5, kMin},
        {kMin + 2, -5, kMin},
        {0, 200, 200},
        {0, 100000, kMax},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), kMax},
        {std::numeric_limits<std::int32_t>::min(), -1, kMin},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::addCredits(c.balance, c.change), c.expected)
            << c.balance << " + " << c.change;
}

} // namespace
