#pragma once

#include "runtime/random.h"

#include <cstddef>
#include <vector>

namespace test_support {

// Plays back a fixed list of values, round and round, so tests can deal known cards.
// Reseeding only counts; it does not rewind the list. The values are played back as
// given, even outside 0..1, so callers can be tested against them. Throws
// std::invalid_argument for an empty list.
class ScriptedRandom final : public runtime::RandomSource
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

} // namespace test_support
