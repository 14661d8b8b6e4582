#include "game/booking.h"

#include "game/credits.h"
#include "game/pay_table.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace game {

namespace {

bool atLimit(std::int16_t counter)
{
    return counter == std::numeric_limits<std::int16_t>::max();
}

} // namespace

void takeStake(players::PlayerRecord& rec)
{
    rec.credits = addCredits(rec.credits, -kStake);
}

void bookHand(players::PlayerRecord& rec, cards::HandClass handClass, runtime::OleDate now)
{
    const int k = cards::rank(handClass);
    const bool won = cards::isWinning(handClass);
    std::int16_t* counter =
        won ? &(rec.*players::kClassCounters[static_cast<std::size_t>(k - 1)]) : nullptr;
    runtime::OleDate* lastWin =
        won && k <= static_cast<int>(players::kLastWinDates.size())
            ? &(rec.*players::kLastWinDates[static_cast<std::size_t>(k - 1)])
            : nullptr;

    if (won) {
        rec.credits = addCredits(rec.credits, payout(handClass));
        if (lastWin)
            *lastWin = now;
    }

    // The counters move together or not at all: once one of them is full, counting
    // on would break HandsPlayed = HandsWon + HandsLost or the sum of the classes.
    std::int16_t& outcome = won ? rec.handsWon : rec.handsLost;
    if (atLimit(rec.handsPlayed) || atLimit(outcome) || (counter && atLimit(*counter)))
        return;
    ++rec.handsPlayed;
    ++outcome;
    if (counter)
        ++*counter;
}

} // namespace game
