/*
 * Turns a written deal into the random values a shuffle needs to draw those ten cards in order,
 * and plays them back one per next(). Each deal() appends to the queue, so deals line up behind
 * each other. next() takes values from the front and answers 0 once the queue is empty.
 */
#include "tests/support/dealing_random.h"

#include "tests/support/card_notation.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

void DealingRandom::deal(std::string_view tenCards)
{
    const std::vector<cards::Card> list = parseCards(tenCards);
    if (list.size() != 10)
        throw std::invalid_argument("a deal has ten cards: " + std::string(tenCards));
    // Card numbers 1 to kDeckSize in ascending order stand for the cards still left to the
    // shuffle.
    std::vector<int> pool(cards::kDeckSize);
    std::iota(pool.begin(), pool.end(), 1);
    for (const cards::Card& c : list) {
        const int number = cards::numberOf(c);
        const auto it = std::find(pool.begin(), pool.end(), number);
        if (it == pool.end())
            throw std::invalid_argument("card dealt twice in: " + std::string(tenCards));
        // The shuffle takes the pos-th smallest card left, pos = floor(left * r + 1).
        const auto pos = static_cast<float>(std::distance(pool.begin(), it) + 1);
        // Takes the middle of the card's interval: with 52 left and pos 5, r is 4.5/52, and
        // floor(52 * r + 1) is floor(5.5), which is 5. The middle keeps float rounding away from
        // the neighbouring positions.
        m_values.push_back((pos - 0.5f) / static_cast<float>(pool.size()));
        // Removing the card leaves one fewer, so the next value is worked out against the shrunken
        // pool, as the shuffle sees it.
        pool.erase(it);
    }
}

float DealingRandom::next()
{
    if (m_values.empty())
        return 0.0f;
    const float r = m_values.front();
    m_values.pop_front();
    return r;
}

} // namespace test_support
