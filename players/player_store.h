#pragma once

#include "players/player_rec.h"
#include "runtime/status.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace players {

constexpr std::int32_t kStartCredits = 200;
// The stake of every hand, taken at the deal.
constexpr std::int32_t kStake = 5;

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
    std::int32_t playerPos = 0;              // 1-based byte position of curPlayer's record
    std::array<std::int16_t, 11> payTable{}; // entries 1..10 by HandClass
    float winPct = 0;
    std::array<float, 11> handPct{}; // entries 1..10 by HandClass

    void initTables();
    void initPlayerRecord(std::string_view name, std::int32_t startCredits, PlayerRec& rec) const;
    FindResult findPlayer(std::string_view name, PlayerRec& rec);
    runtime::Status writePlayer(const PlayerRec& rec);
    runtime::Status savePlayer(const PlayerRec& rec, std::int32_t position);
    void recordHandResult(PlayerRec& rec, std::int16_t handClass) const;

    const std::filesystem::path& accountsPath() const noexcept { return m_accountsPath; }

private:
    std::filesystem::path m_accountsPath;
    std::function<runtime::OleDate()> m_clock;
};

} // namespace players
