// The card engine's hot paths: the settlement's classification (all ten tests, in
// ranking order, on a sorted hand) over every five-card hand, and one deal.

#include "cards/card.h"
#include "cards/hand_classes.h"
#include "runtime/random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Built once on the first call, before any timed loop starts: every five-card combination of the
// 52 card numbers, each sorted by value, 52 choose 5 = 2,598,960 hands.
const std::vector<cards::Hand>& allSortedHands()
{
    static const std::vector<cards::Hand> hands = [] {
        std::vector<cards::Hand> all;
        all.reserve(2'598'960);
        std::array<cards::CardNumber, 6> numbers{};
        std::array<cards::Card, 6> dealt{};
        // Strictly rising a < b < c < d < e yields each combination once; the upper bounds 48 to
        // 52 leave room for the cards after each one.
        for (int a = 1; a <= 48; ++a) {
            for (int b = a + 1; b <= 49; ++b) {
                for (int c = b + 1; c <= 50; ++c) {
                    for (int d = c + 1; d <= 51; ++d) {
                        for (int e = d + 1; e <= 52; ++e) {
                            // numbersToCards reads from index 1, so element 0 is only filler and
                            // the hand takes dealt[1..5].
                            numbers = {0,
                                       static_cast<cards::CardNumber>(a),
                                       static_cast<cards::CardNumber>(b),
                                       static_cast<cards::CardNumber>(c),
                                       static_cast<cards::CardNumber>(d),
                                       static_cast<cards::CardNumber>(e)};
                            cards::numbersToCards(5, numbers, dealt);
                            cards::Hand hand;
                            for (int i = 0; i < 5; ++i) {
                                hand[i] = dealt[i + 1];
                            }
                            cards::sortHand(hand);
                            all.push_back(hand);
                        }
                    }
                }
            }
        }
        return all;
    }();
    return hands;
}

void BM_ClassifyAllHands(benchmark::State& state)
{
    const auto& hands = allSortedHands();
    for (auto _ : state) {
        // Counting the results keeps each classification in use, so the compiler cannot drop the
        // calls.
        std::array<std::int64_t, 11> counts{};
        for (const cards::Hand& hand : hands) {
            ++counts[static_cast<std::size_t>(cards::rank(cards::classifyHand(hand)))];
        }
        benchmark::DoNotOptimize(counts);
    }
    const auto perIteration = static_cast<double>(hands.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
    // Seconds per hand; the report shows it scaled, e.g. "45n".
    state.counters["per_hand"] = benchmark::Counter(
        perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClassifyAllHands)->Unit(benchmark::kMillisecond);

void BM_ShuffleAndDealTen(benchmark::State& state)
{
    // shuffle reseeds on every call, so each iteration's time includes the reseed.
    runtime::ClockRandom random;
    // Eleven slots because shuffle and numbersToCards use indices 1..10; slot 0 is never written.
    std::array<cards::CardNumber, 11> deck{};
    std::array<cards::Card, 11> dealt{};
    for (auto _ : state) {
        cards::shuffle(10, deck, random);
        cards::numbersToCards(10, deck, dealt);
        benchmark::DoNotOptimize(dealt);
    }
}
BENCHMARK(BM_ShuffleAndDealTen);

} // namespace

BENCHMARK_MAIN();
