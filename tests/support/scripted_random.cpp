/*
 * Hands out the values in order and wraps round to the first after the last.
 */
#include "tests/support/scripted_random.h"

#include <stdexcept>
#include <utility>

namespace test_support {

ScriptedRandom::ScriptedRandom(std::vector<float> values) : m_values(std::move(values))
{
    if (m_values.empty()) {
        throw std::invalid_argument("ScriptedRandom needs at least one value");
    }
}

void ScriptedRandom::reseed()
{
    ++m_reseeds;
}

float ScriptedRandom::next()
{
    const float value = m_values[m_next];
    // With three values, calls return the values at 0, 1, 2, then 0 again.
    m_next = (m_next + 1) % m_values.size();
    return value;
}

} // namespace test_support
