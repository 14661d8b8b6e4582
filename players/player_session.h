#pragma once

#include "players/player_record.h"
#include "players/player_store.h"
#include "runtime/status.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace players {

// The name the game plays under when the name prompt is answered with nothing; also
// the prompt's preset text.
inline constexpr std::string_view kDefaultPlayer = "Default Player";

enum class SessionOutcome {
    Saved,      // save(): the current record is on file
    Loaded,     // the name was on file; its record is the current one
    Created,    // a new record for the name is the current one
    Cancelled,  // an empty answer: nothing more was done
    Exists,     // New Player: the name is taken; the current player stays
    Missing,    // Change Player: no such name; the current player stays
    Unstorable, // the file cannot hold the name (see refusedCharacters); the player stays
    Unshowable, // the name is not one line of visible text: it holds characters that
                // show as nothing (see refusedCharacters); the player stays
    Failed,     // the accounts file failed (see status); the current player stays
};

struct [[nodiscard]] SessionResult
{
    SessionOutcome outcome = SessionOutcome::Failed;
    runtime::Status status; // a failure of the accounts file, to be shown to the player
    // A save found the account of a player whose start-up read had failed, and the
    // current record became that account with this game's play added: show it again.
    bool rejoined = false;
    // Unstorable: the characters of the name that the file cannot hold; Unshowable: those
    // that show as nothing (runtime::invisibleCharacters), in UTF-8.
    std::vector<std::string> refusedCharacters{};
};

// Who is playing: the current player's record and its place in the accounts file, and
// the rules that change them: start-up, New Player, Change Player and saving. The caller
// asks for the names and shows the results; names are UTF-8 text exactly as typed.
class PlayerSession
{
public:
    // A new account starts with `startCredits`, which the rules of the game decide.
    PlayerSession(PlayerStore& store, std::int32_t startCredits)
        : m_store(store), m_startCredits(startCredits)
    {
    }

    const PlayerRecord& player() const noexcept { return m_player; }
    // For the game's changes between two saves (a stake, a booked hand); save() writes
    // them.
    PlayerRecord& player() noexcept { return m_player; }
    // The 1-based byte position the current record is saved at; 0 before any player.
    std::int32_t position() const noexcept { return m_position; }
    const PlayerStore& store() const noexcept { return m_store; }

    // Loads the player named, or creates and appends a record with the starting
    // balance; an empty answer stands for kDefaultPlayer. The outcome is Loaded or
    // Created, or Unshowable or Unstorable with nothing done, so that the caller asks
    // again. If the
    // file cannot be read, a new record for the name plays on in memory and each save
    // looks for the player again; nothing is written at a place not known to be the
    // player's.
    SessionResult start(std::string_view answer);

    // Saves the current record, then creates the player named unless the name is on
    // file or cannot be shown or stored. Empty answer: Cancelled, nothing saved. A failed save
    // stops the command.
    SessionResult newPlayer(std::string_view answer);

    // Saves the current record whatever the answer, then (unless it is empty) makes
    // the player named current if the name can be shown and stored and is on file. A failed
    // save stops the command.
    SessionResult changePlayer(std::string_view answer);

    // Writes the current record at its place. A player without a known place (its
    // start-up read failed) is looked for first: found, this game's play is added to
    // the account on file; not found, the record is appended. A place that no longer
    // holds the player (the file was replaced, cut or emptied) is never written over:
    // the store saves the record where the player is now on file, or appends it, and
    // that is the player's place from then on.
    SessionResult save();

private:
    SessionResult rejoin();

    PlayerStore& m_store;
    std::int32_t m_startCredits;
    PlayerRecord m_player;
    std::int32_t m_position = 0;
    bool m_placeKnown = false;
};

} // namespace players
