/*
 * Tests the clock-seeded generator and the scripted test double through the shared RandomSource
 * interface, mostly by taking the first eight draws after a seed as the fingerprint of a sequence.
 * The clock tests check three things. Quick reseeds and generators made together give distinct
 * sequences. Values lie in [0,1) on a 2^-24 grid with a mean near one half. A throwing or empty
 * entropy callback neither escapes nor repeats a sequence. The scripted tests check playback that
 * wraps round, reseed counting and refusal of an empty script.
 */
#include "runtime/random.h"

#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// Collects the first count draws in order; two sources give equal vectors only when their
// sequences start alike.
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
    // A set keeps only distinct sequences, so its size reaches 2000 only if no two reseeds began
    // the same way.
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
        // 0x1p24f is 2^24: a draw of 0.75 scales to 12582912, a whole number, while any draw with
        // bits finer than 2^-24 would leave a fraction.
        const float scaled = r * 0x1p24f;
        ASSERT_EQ(scaled, std::floor(scaled)) << r;
        sum += r;
    }
    // A generator stuck in one half of the range would move the mean far from 1/2.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(ClockRandom, AFailingEntropySourceNeverStopsADeal)
{
    // std::random_device throws when the system cannot open or read its source; the
    // clock and the generator's own state must still give every reseed its own start.
    struct Case
    {
        const char* what;
        std::function<std::uint32_t()> entropy;
    };
    // Shared across construction and every reseed, so which reads fail in the second case depends
    // on the running total of reads.
    int calls = 0;
    const Case cases[] = {
        {"always fails",
         []() -> std::uint32_t {
             throw std::system_error(std::make_error_code(std::errc::no_such_device),
                                     "random_device");
         }},
        {"fails on every other read",
         [&calls]() -> std::uint32_t {
             if (++calls % 2 == 0)
                 throw std::runtime_error("random_device could not be read");
             return 7;
         }},
        {"throws something that is no exception", []() -> std::uint32_t { throw 42; }},
        {"empty", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An optional lets the construction itself sit inside ASSERT_NO_THROW, since the
        // constructor already reads entropy.
        std::optional<runtime::ClockRandom> random;
        ASSERT_NO_THROW(random.emplace(c.entropy));
        std::set<std::vector<float>> sequences;
        for (int i = 0; i < 500; ++i) {
            ASSERT_NO_THROW(random->reseed());
            const std::vector<float> values = firstValues(*random, 8);
            for (const float r : values) {
                ASSERT_GE(r, 0.0f);
                ASSERT_LT(r, 1.0f);
            }
            sequences.insert(values);
        }
        EXPECT_EQ(sequences.size(), 500u);
    }
}

TEST(ClockRandom, AsksForEntropyAtEveryReseed)
{
    int calls = 0;
    // The callback returns 1, 2, 3, and so on, so calls counts the entropy reads made so far.
    runtime::ClockRandom random([&calls] { return static_cast<std::uint32_t>(++calls); });
    const int first = calls;
    EXPECT_GT(first, 0) << "the first seed takes entropy too";
    random.reseed();
    EXPECT_GT(calls, first);
}

TEST(ScriptedRandom, PlaysValuesBackRoundAndRoundAndCountsReseeds)
{
    // 2.0f lies outside [0,1) and still comes back unchanged, so the double passes its script
    // through without a range check.
    test_support::ScriptedRandom random({0.25f, 0.5f, 2.0f});
    random.reseed();
    // Four draws from a three-value script wrap round to 0.25 again.
    EXPECT_EQ(firstValues(random, 4), (std::vector<float>{0.25f, 0.5f, 2.0f, 0.25f}));
    random.reseed();
    EXPECT_EQ(random.next(), 0.5f) << "a reseed does not rewind";
    EXPECT_EQ(random.reseedCount(), 2);
}

TEST(ScriptedRandom, RefusesAnEmptyScript)
{
    EXPECT_THROW(test_support::ScriptedRandom(std::vector<float>{}), std::invalid_argument);
}

} // namespace
