#pragma once

#include <cstdint>
#include <random>
#include <vector>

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

class ClockRandom final : public RandomSource
{
public:
    ClockRandom();
    void reseed() override;
    float next() override;

private:
    std::mt19937 m_engine;
};

// Plays back a fixed list of values, round and round, so tests can deal known cards.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::vector<float> values);
    void reseed() override;
    float next() override;
    int reseedCount() const noexcept { return m_reseeds; }

private:
    std::vector<float> m_values;
    std::size_t m_next = 0;
    int m_reseeds = 0;
};

} // namespace runtime
