#pragma once

#include "players/player_record.h"
#include "runtime/files.h"
#include "runtime/status.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace players {

struct [[nodiscard]] FindResult
{
    bool found = false;
    runtime::Status status; // a failed read finds nothing
    // The 1-based byte position of the record found or, when the name is not on file,
    // of the slot where a new record goes. 0 when the search failed: no place at all,
    // which savePlayer refuses.
    std::int32_t position = 0;
};

// The accounts file. Names passed in are UTF-8 text as typed. The file's folder is found
// once, when the store is made (see runtime::KeptFile): every read and save goes to the
// file there under its name.
class PlayerStore
{
public:
    explicit PlayerStore(std::filesystem::path programFolder,
                         std::function<runtime::OleDate()> clock = runtime::now);
    virtual ~PlayerStore() = default;

    // Claims the accounts file for this game while the store lasts (see
    // runtime::KeptFile::claim); Unlockable says why in `reason`.
    runtime::KeptFile::Claim claim(std::string& reason) { return m_file.claim(reason); }

    // A new account for the name as typed, created now with the given balance (kept
    // within the record's limits).
    PlayerRecord makeRecord(std::string_view name, std::int32_t startCredits) const;
    // Loads the record into rec when the name is on file; a miss leaves rec as it was.
    FindResult findPlayer(std::string_view name, PlayerRecord& rec) const;
    // Saves the record at the position where it was found or is to be appended. A save
    // never writes over another player: when the record at the position does not bear
    // this record's name (the file was replaced, cut or emptied since), the player is
    // looked for by name as findPlayer does and saved there, or appended when not on
    // file. The look and the write are one open of the file. `savedAt`, when given,
    // gets the position the record went to.
    // Virtual so that a test can put a slow or watched disk under the game's saves.
    virtual runtime::Status savePlayer(const PlayerRecord& rec, std::int32_t position,
                                       std::int32_t* savedAt = nullptr) const;
    // The moment the records are dated by: an account's creation here, and the wins the
    // game books on it. A test sets it when it makes the store.
    runtime::OleDate now() const { return m_clock(); }

    const std::filesystem::path& accountsPath() const noexcept { return m_file.path(); }
    // The file itself, for what must reach the file the game writes rather than its path.
    const runtime::KeptFile& accountsFile() const noexcept { return m_file; }

private:
    runtime::Status noRoom() const;

    runtime::KeptFile m_file;
    std::function<runtime::OleDate()> m_clock;
};

} // namespace players
