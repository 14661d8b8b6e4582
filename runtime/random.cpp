#include "runtime/random.h"

#include <chrono>
#include <memory>
#include <utility>

namespace runtime {

namespace {

// The device is opened on first use, inside the reseed's guard: opening it can fail
// as well as reading it.
std::function<std::uint32_t()> systemEntropy()
{
    return [device = std::shared_ptr<std::random_device>()]() mutable -> std::uint32_t {
        if (!device)
            device = std::make_shared<std::random_device>();
        return static_cast<std::uint32_t>((*device)());
    };
}

} // namespace

ClockRandom::ClockRandom() : ClockRandom(systemEntropy()) {}

ClockRandom::ClockRandom(std::function<std::uint32_t()> entropy) : m_entropy(std::move(entropy))
{
    reseed();
}

void ClockRandom::reseed()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto wall =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    ++m_reseeds;
    std::uint32_t fresh[2] = {0, 0};
    try {
        if (m_entropy) {
            fresh[0] = m_entropy();
            fresh[1] = m_entropy();
        }
    } catch (...) {
        // Without entropy the clock, the running state and the count below still set
        // every reseed apart from the one before; the deal goes on.
    }
    // The engine's own output carries the previous seeds forward, so even two reseeds
    // that read the same clock tick and the same entropy would still part ways.
    std::seed_seq seeds{static_cast<std::uint32_t>(ticks),
                        static_cast<std::uint32_t>(ticks >> 32),
                        static_cast<std::uint32_t>(wall),
                        static_cast<std::uint32_t>(wall >> 32),
                        fresh[0],
                        fresh[1],
                        static_cast<std::uint32_t>(m_engine()),
                        static_cast<std::uint32_t>(m_engine()),
                        static_cast<std::uint32_t>(m_reseeds),
                        static_cast<std::uint32_t>(m_reseeds >> 32)};
    m_engine.seed(seeds);
}

float ClockRandom::next()
{
    // std::generate_canonical<float> may round up to 1.0; 24 bits never do.
    const auto bits = static_cast<std::uint32_t>(m_engine()) >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace runtime
