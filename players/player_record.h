#pragma once

#include "cards/hand_classes.h"
#include "runtime/oledate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace players {

// Where the name stands in a record image: every other width and offset of a name,
// in the store's search and in the record, is read from here.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kNameSize = 30;

// Cut after the 30th byte or filled up with blanks to 30: the name field as a record
// holds it. Counts bytes, so it takes a name already in the Windows-1252 code page.
std::string toNameField(std::string_view windows1252);

// One player's account. The name is held as the accounts file holds it: exactly 30
// bytes in the Windows-1252 code page, cut or padded with blanks.
struct PlayerRecord
{
    std::string playerName = std::string(kNameSize, ' ');
    runtime::OleDate dateCreated = 0;
    std::int16_t credits = 0;
    std::int16_t handsLost = 0;
    std::int16_t handsPlayed = 0;
    std::int16_t handsWon = 0;
    std::int16_t royalFlushes = 0;
    std::int16_t fourDeuces = 0;
    std::int16_t deucesRoyals = 0;
    std::int16_t fiveOfAKinds = 0;
    std::int16_t straightFlushes = 0;
    std::int16_t fourOfAKinds = 0;
    std::int16_t fullHouses = 0;
    std::int16_t flushes = 0;
    std::int16_t straights = 0;
    std::int16_t threeOfAKinds = 0;
    runtime::OleDate lastRoyalFlush = 0;
    runtime::OleDate lastDeucesRoyal = 0;
    runtime::OleDate lastFourDeuces = 0;

    bool operator==(const PlayerRecord&) const;
};

// The record keeps credits in 16 bits: a balance worked out in more stops at its limits
// rather than wrap round to a figure nobody played to.
constexpr std::int16_t creditsWithinRecord(std::int64_t credits)
{
    return static_cast<std::int16_t>(
        std::clamp<std::int64_t>(credits, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max()));
}

// The counter of each paying class, best first: entry k - 1 counts class k.
inline constexpr std::array<std::int16_t PlayerRecord::*, cards::kPayingClasses> kClassCounters = {
    &PlayerRecord::royalFlushes,  &PlayerRecord::fourDeuces,      &PlayerRecord::deucesRoyals,
    &PlayerRecord::fiveOfAKinds,  &PlayerRecord::straightFlushes, &PlayerRecord::fourOfAKinds,
    &PlayerRecord::fullHouses,    &PlayerRecord::flushes,         &PlayerRecord::straights,
    &PlayerRecord::threeOfAKinds,
};

// The last-win date of the three top classes (1, 2 and 3); no other class has one.
inline constexpr std::array<runtime::OleDate PlayerRecord::*, 3> kLastWinDates = {
    &PlayerRecord::lastRoyalFlush, &PlayerRecord::lastFourDeuces, &PlayerRecord::lastDeucesRoyal};

constexpr std::size_t kRecordSize = 92;
using RecordImage = std::array<std::byte, kRecordSize>;

// The one place that knows the record's byte layout.
RecordImage toImage(const PlayerRecord& rec);
PlayerRecord fromImage(std::span<const std::byte, kRecordSize> image);

static_assert(kNameAt + kNameSize <= kRecordSize);

// The stored name's bytes (Windows-1252, blank-filled), pointing into the image. A
// search compares the name of every record on file, and reads it here in place rather
// than decoding whole records.
inline std::string_view nameInImage(std::span<const std::byte, kRecordSize> image)
{
    return {reinterpret_cast<const char*>(image.data() + kNameAt), kNameSize};
}

// The name as the windows show it: without its padding or leading blanks, in UTF-8.
std::string displayName(const PlayerRecord& rec);

} // namespace players
