#pragma once

#include "cards/hand_classes.h"
#include "players/player_record.h"
#include "runtime/oledate.h"

#include <array>
#include <cstdint>
#include <optional>

namespace game {

// The figures of one account that are worked out rather than read off the record, as
// plain values; the statistics window formats them.
struct Statistics
{
    // Shares of all hands played, not of hands won, in per cent; 0 before any hand.
    float winPercentage = 0.0f;
    std::array<float, cards::kPayingClasses> classPercentages{}; // best class first
    // The last win of each of the top three classes, in the order of the record's
    // kLastWinDates; nothing when never won.
    std::array<std::optional<runtime::OleDate>, players::kLastWinDates.size()> lastWins{};
};

Statistics statisticsOf(const players::PlayerRecord& rec);

} // namespace game
