#include "players/player_session.h"

#include "players/player_record.h"
#include "runtime/text.h"
#include "runtime/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace players {

namespace {

constexpr std::array kTotals = {&PlayerRecord::handsLost, &PlayerRecord::handsPlayed,
                                &PlayerRecord::handsWon};

// Adds what a stand-in record, begun as a new player with the starting balance, won,
// lost and counted onto the player's account. The counters move together or not at
// all, as a booked hand moves them, so that their sums still agree.
void addPlay(PlayerRecord& account, const PlayerRecord& play, std::int32_t startCredits)
{
    const std::int32_t startBalance = creditsWithinRecord(startCredits);
    account.credits =
        creditsWithinRecord(std::int64_t{account.credits} + play.credits - startBalance);

    const auto fits = [&](auto counter) {
        return std::int32_t{account.*counter} + play.*counter <=
               std::numeric_limits<std::int16_t>::max();
    };
    if (std::ranges::all_of(kTotals, fits) && std::ranges::all_of(kClassCounters, fits)) {
        const auto add = [&](auto counter) {
            account.*counter = static_cast<std::int16_t>(account.*counter + play.*counter);
        };
        std::ranges::for_each(kTotals, add);
        std::ranges::for_each(kClassCounters, add);
    }
    // A win in this game is later than any on file.
    for (auto lastWin : kLastWinDates) {
        if (play.*lastWin != 0)
            account.*lastWin = play.*lastWin;
    }
}

// A name is one line of visible text. A pasted line ending or a tab would open a new
// account that the table shows exactly as an old one ("Alice" and "Alice\r\n"), and an
// escape, a bell or a soft hyphen shows as nothing at all. A name with characters the
// file cannot hold would be stored with '?' in their place, and two people would play on
// one account.
std::optional<SessionResult> refuseName(std::string_view name, bool rejoined)
{
    std::vector<std::string> invisible = runtime::invisibleCharacters(name);
    if (!invisible.empty())
        return SessionResult{SessionOutcome::Unshowable, {}, rejoined, std::move(invisible)};
    std::vector<std::string> outside = runtime::charactersOutsideWindows1252(name);
    if (outside.empty())
        return std::nullopt;
    return SessionResult{SessionOutcome::Unstorable, {}, rejoined, std::move(outside)};
}

} // namespace

SessionResult PlayerSession::start(std::string_view answer)
{
    const std::string_view name = answer.empty() ? kDefaultPlayer : answer;
    if (std::optional<SessionResult> refused = refuseName(name, false))
        return std::move(*refused);
    PlayerRecord onFile;
    const FindResult found = m_store.findPlayer(name, onFile);
    if (!found.status) {
        // Where this player stands in an unreadable file is unknown; play on with a new
        // record in memory rather than write over someone else's.
        m_player = m_store.makeRecord(name, m_startCredits);
        m_placeKnown = false;
        return {SessionOutcome::Created, found.status};
    }
    m_placeKnown = true;
    m_position = found.position;
    if (found.found) {
        m_player = onFile;
        return {SessionOutcome::Loaded, {}};
    }
    m_player = m_store.makeRecord(name, m_startCredits);
    // A failed write is tried again at the append position by the next save.
    return {SessionOutcome::Created, m_store.savePlayer(m_player, m_position, &m_position)};
}

SessionResult PlayerSession::newPlayer(std::string_view answer)
{
    if (answer.empty())
        return {SessionOutcome::Cancelled, {}};
    // The current player is not left behind unsaved for another.
    const SessionResult saved = save();
    if (saved.outcome == SessionOutcome::Failed)
        return saved;

    if (std::optional<SessionResult> refused = refuseName(answer, saved.rejoined))
        return std::move(*refused);

    PlayerRecord onFile;
    const FindResult found = m_store.findPlayer(answer, onFile);
    if (!found.status)
        return {SessionOutcome::Failed, found.status, saved.rejoined};
    if (found.found)
        return {SessionOutcome::Exists, {}, saved.rejoined};
    const PlayerRecord created = m_store.makeRecord(answer, m_startCredits);
    std::int32_t placed = found.position;
    runtime::Status written = m_store.savePlayer(created, found.position, &placed);
    if (!written) // the new player has no record on file; the previous one carries on
        return {SessionOutcome::Failed, std::move(written), saved.rejoined};
    m_player = created;
    m_position = placed;
    return {SessionOutcome::Created, {}, saved.rejoined};
}

SessionResult PlayerSession::changePlayer(std::string_view answer)
{
    const SessionResult saved = save();
    if (saved.outcome == SessionOutcome::Failed)
        return saved;
    if (answer.empty())
        return {SessionOutcome::Cancelled, {}, saved.rejoined};
    if (std::optional<SessionResult> refused = refuseName(answer, saved.rejoined))
        return std::move(*refused);

    PlayerRecord onFile;
    const FindResult found = m_store.findPlayer(answer, onFile);
    if (!found.status)
        return {SessionOutcome::Failed, found.status, saved.rejoined};
    if (!found.found)
        return {SessionOutcome::Missing, {}, saved.rejoined};
    m_player = onFile;
    m_position = found.position;
    return {SessionOutcome::Loaded, {}, saved.rejoined};
}

SessionResult PlayerSession::save()
{
    bool rejoined = false;
    if (!m_placeKnown) {
        SessionResult found = rejoin();
        if (found.outcome == SessionOutcome::Failed)
            return found;
        rejoined = found.rejoined;
    }
    // The store finds the player again when the file has changed under the game; the
    // record's place is wherever it went.
    runtime::Status saved = m_store.savePlayer(m_player, m_position, &m_position);
    const SessionOutcome outcome = saved ? SessionOutcome::Saved : SessionOutcome::Failed;
    return {outcome, std::move(saved), rejoined};
}

// The start-up read failed, so the current record is a stand-in that began as a new
// player. The account on file, if there is one, was never read: writing the stand-in
// over it would throw away its balance and history.
SessionResult PlayerSession::rejoin()
{
    PlayerRecord account;
    const FindResult found =
        m_store.findPlayer(runtime::fromWindows1252(m_player.playerName), account);
    if (!found.status) {
        return {SessionOutcome::Failed,
                runtime::Status::failure("The player was not saved: " + found.status.message())};
    }
    m_placeKnown = true;
    m_position = found.position; // the account, or the append position
    if (!found.found)
        return {SessionOutcome::Saved, {}};
    addPlay(account, m_player, m_startCredits);
    m_player = account;
    return {SessionOutcome::Saved, {}, true};
}

} // namespace players
