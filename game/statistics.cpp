#include "game/statistics.h"

#include <cstddef>

namespace game {

namespace {

// Worked out in double and kept as a float: at a rounding boundary the float decides
// the last digit shown.
float percentage(std::int16_t count, std::int16_t handsPlayed)
{
    if (handsPlayed == 0)
        return 0.0f;
    const double share = static_cast<double>(count) / static_cast<double>(handsPlayed);
    return static_cast<float>(share * 100.0);
}

// A date that has no whole number of days (only a damaged file holds one) is a date as
// it stands rather than "never".
std::optional<runtime::OleDate> lastWin(runtime::OleDate date)
{
    const auto days = runtime::toInt32Rounded(date);
    if (days && *days == 0)
        return std::nullopt;
    return date;
}

} // namespace

Statistics statisticsOf(const players::PlayerRecord& rec)
{
    Statistics figures;
    figures.winPercentage = percentage(rec.handsWon, rec.handsPlayed);
    for (std::size_t i = 0; i < players::kClassCounters.size(); ++i)
        figures.classPercentages[i] = percentage(rec.*players::kClassCounters[i], rec.handsPlayed);
    for (std::size_t i = 0; i < players::kLastWinDates.size(); ++i)
        figures.lastWins[i] = lastWin(rec.*players::kLastWinDates[i]);
    return figures;
}

} // namespace game
