#include "runtime/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

std::vector<float> firstValues(runtime::RandomSource& random, int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.next());
    }
    return values;
}

TEST(ClockRandom, ReseedsInQuickSuccessionNeverRepeatASequence)
{
    // Back-to-back reseeds fall within one tick of a coarse clock; each must still start
    // a sequence of its own, or two deals would come out the same.
    runtime::ClockRandom random;
    std::set<std::vector<float>> sequences;
    for (int i = 0; i < 2000; ++i) {
        random.reseed();
        sequences.insert(firstValues(random, 8));
    }
    EXPECT_EQ(sequences.size(), 2000u);
}

TEST(ClockRandom, TwoGeneratorsMadeTogetherDiffer)
{
    runtime::ClockRandom first;
    runtime::ClockRandom second;
    EXPECT_NE(firstValues(first, 8), firstValues(second, 8));
}

TEST(ClockRandom, ValuesAreWholeMultiplesOfTwoToTheMinus24BelowOne)
{
    runtime::ClockRandom random;
    double sum = 0;
    constexpr int kDraws = 200'000;
    for (int i = 0; i < kDraws; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const float scaled = r * 0x1p24f;
        ASSERT_EQ(scaled, std::floor(scaled)) << r;
        sum += r;
    }
    // A generator stuck in one half of the range would move the mean far from 1/2.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(ScriptedRandom, PlaysValuesBackRoundAndRoundAndCountsReseeds)
{
    runtime::ScriptedRandom random({0.25f, 0.5f, 2.0f});
    random.reseed();
    EXPECT_EQ(firstValues(random, 4), (std::vector<float>{0.25f, 0.5f, 2.0f, 0.25f}));
    random.reseed();
    EXPECT_EQ(random.next(), 0.5f) << "a reseed does not rewind";
    EXPECT_EQ(random.reseedCount(), 2);
}

TEST(ScriptedRandom, RefusesAnEmptyScript)
{
    EXPECT_THROW(runtime::ScriptedRandom(std::vector<float>{}), std::invalid_argument);
}

} // namespace
