#include "players/player_store.h"

#include "runtime/files.h"
#include "runtime/text.h"
#include "runtime/windows1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <system_error>
#include <utility>

namespace players {

namespace {

// The last record whose position still fits the 32-bit position the game keeps.
constexpr std::int64_t kMaxRecordIndex =
    (std::numeric_limits<std::int32_t>::max() - 1) / static_cast<std::int64_t>(kRecordSize);

// About a quarter of a megabyte of whole records: few calls to the system, and each
// block is still in the cache while its names are compared.
constexpr std::size_t kSearchBlock = 2816 * kRecordSize;

constexpr std::int32_t positionOf(std::int64_t index)
{
    return static_cast<std::int32_t>(1 + static_cast<std::int64_t>(kRecordSize) * index);
}

// A typed name as the search compares it with the 30 bytes of each stored name.
struct SearchKey
{
    // The name in lower case without the blanks around it.
    std::string plain;
    // Only for a name longer than a record holds, which no stored name can equal: the
    // whole 30 bytes of a stored name in lower case that such a name still finds. One
    // is what this very typing was cut to, blanks and all, as records written by
    // earlier versions of the game hold it; the other is the name's first 30
    // characters, as a new record holds it.
    bool longer = false;
    std::string cutAsTyped;
    std::string cutName;
};

SearchKey searchKey(std::string_view name)
{
    const std::string lower = runtime::lowerCaseWindows1252(runtime::toWindows1252(name));
    SearchKey key;
    key.plain = runtime::trim(lower);
    if (key.plain.size() > kNameSize) {
        key.longer = true;
        key.cutName = key.plain.substr(0, kNameSize);
        // Thirty blanks or more before the name leave nothing of it in the cut; that
        // record is the player whose name is blanks only, not this one.
        key.cutAsTyped = toNameField(lower);
        if (runtime::trim(key.cutAsTyped).empty())
            key.cutAsTyped = key.cutName;
    }
    return key;
}

// Whether a stored name, lowered and trimmed, equals the plain key (which already
// is). Done in place without copying the name: this runs once per record on file.
bool plainMatches(std::string_view name, std::string_view key)
{
    std::size_t first = 0;
    while (first < name.size() && name[first] == ' ')
        ++first;
    if (name.size() - first < key.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (runtime::lowerCaseWindows1252(name[first + i]) != key[i])
            return false;
    }
    // The key ends in a non-blank, so whatever follows it must be blanks only.
    for (std::size_t i = first + key.size(); i < name.size(); ++i) {
        if (name[i] != ' ')
            return false;
    }
    return true;
}

enum class Match {
    None,
    NameOnly, // a long name's first 30 characters, typed with other blanks around them
    AsTyped,  // the name exactly as a record keeps it
};

Match nameMatch(std::string_view name, const SearchKey& key)
{
    if (!key.longer)
        return plainMatches(name, key.plain) ? Match::AsTyped : Match::None;
    bool asTyped = true;
    bool cut = true;
    for (std::size_t i = 0; i < kNameSize && (asTyped || cut); ++i) {
        const char c = runtime::lowerCaseWindows1252(name[i]);
        asTyped = asTyped && c == key.cutAsTyped[i];
        cut = cut && c == key.cutName[i];
    }
    return asTyped ? Match::AsTyped : cut ? Match::NameOnly : Match::None;
}

// A search of the accounts file for a key: the record it found, if any, and how many
// whole records it went through.
struct Search
{
    std::int64_t count = 0;
    std::int64_t hit = -1;
    PlayerRecord found;
};

// Whole records only: a damaged tail shorter than a record is no player, and the next
// new player is written over it. Blocks hold whole records, so none straddles two
// blocks. A long name typed with blanks before it finds first the record that exactly
// this typing made; a record of the name alone only when there is none such.
template <class ReadBlocks>
runtime::Status search(const ReadBlocks& readBlocks, const SearchKey& key, Search& out)
{
    std::int64_t nameOnly = -1;
    PlayerRecord foundByName;
    const runtime::Status status = readBlocks(kSearchBlock, [&](std::span<const std::byte> block) {
        const std::size_t records = block.size() / kRecordSize;
        for (std::size_t r = 0; r < records && out.count <= kMaxRecordIndex; ++r, ++out.count) {
            const std::span<const std::byte, kRecordSize> record(block.data() + r * kRecordSize,
                                                                 kRecordSize);
            const Match match = nameMatch(nameInImage(record), key);
            if (match == Match::AsTyped) {
                out.hit = out.count;
                out.found = fromImage(record);
                return false;
            }
            if (match == Match::NameOnly && nameOnly < 0) {
                nameOnly = out.count;
                foundByName = fromImage(record);
            }
        }
        return out.count <= kMaxRecordIndex;
    });
    if (status && out.hit < 0 && nameOnly >= 0) {
        out.hit = nameOnly;
        out.found = foundByName;
    }
    return status;
}

} // namespace

PlayerStore::PlayerStore(std::filesystem::path programFolder,
                         std::function<runtime::OleDate()> clock)
    : m_file(std::move(programFolder) / "Players.dat"), m_clock(std::move(clock))
{
}

PlayerRecord PlayerStore::makeRecord(std::string_view name, std::int32_t startCredits) const
{
    PlayerRecord rec;
    // Encode first, cut after: the 30 characters are 30 bytes of the code page.
    const std::string encoded = runtime::toWindows1252(name);
    std::string_view kept = encoded;
    // Blanks typed before the name stay with it while the record holds them and the
    // whole name. Where they would push characters of the name past the 30th, they give
    // way: cut inside its blanks, the record would hold less of the name and be found
    // neither by the same typing nor by the name alone.
    const std::size_t end = kept.find_last_not_of(' ');
    if (end != std::string_view::npos && end >= kNameSize)
        kept.remove_prefix(kept.find_first_not_of(' '));
    rec.playerName = toNameField(kept);
    rec.dateCreated = m_clock();
    rec.credits = creditsWithinRecord(startCredits);
    return rec;
}

FindResult PlayerStore::findPlayer(std::string_view name, PlayerRecord& rec) const
{
    // The key goes through the same encoding as a stored name. A name that fits a
    // record once its blanks are stripped is compared whole; only a longer one is
    // compared by what a record keeps of it.
    Search found;
    const runtime::Status status =
        search([&](std::size_t blockSize,
                   const auto& consume) { return m_file.readBlocks(blockSize, consume); },
               searchKey(name), found);
    if (!status.ok())
        return {false, status, 0};
    if (found.hit >= 0) {
        rec = found.found;
        return {true, {}, positionOf(found.hit)};
    }
    if (found.count > kMaxRecordIndex)
        return {false, noRoom(), 0};
    return {false, {}, positionOf(found.count)};
}

runtime::Status PlayerStore::noRoom() const
{
    return runtime::Status::failure("The accounts file \"" + accountsPath().string() +
                                    "\" has no room for another player");
}

runtime::Status PlayerStore::savePlayer(const PlayerRecord& rec, std::int32_t position,
                                        std::int32_t* savedAt) const
{
    // Only a record boundary is a place for a record; anything else (0 before any
    // player was looked up) would overwrite parts of two players.
    const auto recordSize = static_cast<std::int32_t>(kRecordSize);
    if (position < 1 || (position - 1) % recordSize != 0)
        return runtime::Status::failure("Cannot save the player at byte position " +
                                        std::to_string(position) + " of \"" +
                                        accountsPath().string() + "\": not the start of a record");

    const RecordImage image = toImage(rec);
    const auto name = std::span<const std::byte>(image).first(kNameSize);
    std::int32_t target = position;
    runtime::Status saved = m_file.change([&](runtime::KeptFile::Change& file) {
        // The record at the position is this player's while it bears the same name. It
        // is read whole: the write over it is undone with these bytes, not read again.
        bool own = false;
        if ((position - 1) / recordSize < file.size() / recordSize) {
            RecordImage onFile{};
            std::size_t got = 0;
            if (runtime::Status read = file.readAt(position, onFile, got); !read)
                return read;
            own = got == kRecordSize &&
                  std::ranges::equal(std::span<const std::byte>(onFile).first(kNameSize), name);
        }
        if (!own) {
            // Another file stands here now (moved in, cut, emptied or made anew), or
            // another record: the player is looked for as a start-up would look, and
            // added after the whole records when not on file. A record past them would
            // leave a gap that reads back as nameless players.
            Search found;
            const runtime::Status searched =
                search([&](std::size_t blockSize,
                           const auto& consume) { return file.readBlocks(blockSize, consume); },
                       searchKey(runtime::fromWindows1252(rec.playerName)), found);
            if (!searched)
                return searched;
            if (found.hit < 0 && found.count > kMaxRecordIndex)
                return noRoom();
            target = positionOf(found.hit >= 0 ? found.hit : found.count);
        }
        return file.writeAt(target, image);
    });
    if (saved && savedAt)
        *savedAt = target;
    return saved;
}

} // namespace players
