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
};

// The accounts file and the current player. Names passed in are UTF-8 text as typed.
class PlayerStore
{
public:
    explicit PlayerStore(std::filesystem::path programFolder,
                         std::function<runtime::OleDate()> clock = runtime::now);

    // Module data, as the game table and the statistics window use it.
    PlayerRec curPlayer;
    std::int32_t playerPos = 0; // 1-based byte position of curPlayer's record

    // A new account for the name as typed, created now with the given balance.
    PlayerRec makeRecord(std::string_view name, std::int32_t startCredits) const;
    FindResult findPlayer(std::string_view name, PlayerRec& rec);
    runtime::Status writePlayer(const PlayerRec& rec);
    runtime::Status savePlayer(const PlayerRec& rec, std::int32_t position);
    // Books a settled hand: its pay from the pay table, its counters and, for the top
    // three classes, the date of the win.
    void recordHandResult(PlayerRec& rec, cards::HandClass handClass) const;

    const std::filesystem::path& accountsPath() const noexcept { return m_accountsPath; }

private:
    std::filesystem::path m_accountsPath;
    std::function<runtime::OleDate()> m_clock;
};

} // namespace players
