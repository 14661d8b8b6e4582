#pragma once

#include "runtime/random.h"

#include <deque>
#include <string_view>

namespace test_support {

// Hands out random values so that the next shuffle deals exactly the cards given, in
// card notation: five for the hand, then five replacements
// ("AS KD TH 2C 7H  3S 4S 5S 6S 8S"). With nothing left to give it answers 0.
class DealingRandom final : public runtime::RandomSource
{
public:
    void deal(std::string_view tenCards);
    void reseed() override { ++reseeds; }
    float next() override;
    int reseeds = 0;

private:
    std::deque<float> m_values;
};

} // namespace test_support
