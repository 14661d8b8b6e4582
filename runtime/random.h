#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace runtime {

// The game's random generator: reseeded from the clock before every shuffle, then
// asked for values r with 0 <= r < 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float next() = 0;
};

// A clock read alone is a poor seed: two shuffles within one tick of a coarse clock
// would deal the same cards. Every reseed therefore mixes a high-resolution clock with
// the operating system's entropy and with the generator's own running state, so no two
// reseeds start the same sequence. Never throws: when the system has no entropy to give
// (std::random_device fails to open or to read), the clock and the running state seed
// the generator alone, since a deal must go on.
class ClockRandom final : public RandomSource
{
public:
    // Entropy from std::random_device.
    ClockRandom();
    // Entropy from the given source, which may throw as std::random_device can.
    explicit ClockRandom(std::function<std::uint32_t()> entropy);
    void reseed() override;
    // 24 random bits scaled by 2^-24: every value is exact in a float and the largest
    // is 1 - 2^-24, never 1.
    float next() override;

private:
    std::function<std::uint32_t()> m_entropy;
    std::mt19937 m_engine;
    std::uint64_t m_reseeds = 0;
};

} // namespace runtime
