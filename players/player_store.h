#pragma once

#include "cards/hand_tests.h"
#include "players/player_rec.h"
#include "runtime/status.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace players {

constexpr std::int32_t kStartCredits = 200;

struct [[nodiscard]] FindResult
{
    bool found = false;
    runtime::Status status; // a failed read finds nothing
    // The 1-based byte position of the record found or, when the name is not on file,
    // of the slot where a new record goes. 0 when the search failed: no place at all,
    // which savePlayer refuses.
    std::int32_t position = 0;
};

// The accounts file. Names passed in are UTF-8 text as typed.
class PlayerStore
{
public:
    explicit PlayerStore(std::filesystem::path programFolder,
                         std::function<runtime::OleDate()> clock = runtime::now);
    virtual ~PlayerStore() = default;
    PlayerStore(const PlayerStore&) = default;
    PlayerStore& operator=(const PlayerStore&) = default;

    // A new account for the name as typed, created now with the given balance.
    PlayerRec makeRecord(std::string_view name, std::int32_t startCredits) const;
    // Loads the record into rec when the name is on file; a miss leaves rec as it was.
    FindResult findPlayer(std::string_view name, PlayerRec& rec) const;
    // Virtual so that a test can put a slow or watched disk under the game's saves.
    virtual runtime::Status savePlayer(const PlayerRec& rec, std::int32_t position) const;
    // Books a settled hand: its pay from the pay table, its counters and, for the top
    // three classes, the date of the win.
    void recordHandResult(PlayerRec& rec, cards::HandClass handClass) const;

    const std::filesystem::path& accountsPath() const noexcept { return m_accountsPath; }

private:
    std::filesystem::path m_accountsPath;
    std::function<runtime::OleDate()> m_clock;
};

} // namespace players
