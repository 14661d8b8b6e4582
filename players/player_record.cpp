/*
 * Converts a PlayerRecord to and from its fixed 92-byte image, and back again with nothing lost.
 * The image holds the 30-byte name, two zero bytes, the creation date, fourteen 16-bit counters
 * and three last-win dates. Numbers are stored low byte first, and dates are copied by their
 * 64-bit pattern. Because of that, a record read and written again reproduces every byte except
 * the gap, and equality compares dates bit for bit to match. displayName is the one way from the
 * stored name to the UTF-8 text the windows show.
 */
#include "players/player_record.h"

#include "runtime/text.h"
#include "runtime/windows1252.h"

#include <algorithm>
#include <bit>

namespace players {

namespace {

// Byte offsets of the other fields in a record image; the name's are in the header.
constexpr std::size_t kGapAt = kNameAt + kNameSize;
// The gap at bytes 30 and 31 ends here; the static_assert below pins this offset and the record's
// last byte to kNameSize and kRecordSize.
constexpr std::size_t kDateCreatedAt = 32;
constexpr std::size_t kCreditsAt = 40;
constexpr std::size_t kHandsLostAt = 42;
constexpr std::size_t kHandsPlayedAt = 44;
constexpr std::size_t kHandsWonAt = 46;
constexpr std::size_t kRoyalFlushesAt = 48;
constexpr std::size_t kFourDeucesAt = 50;
constexpr std::size_t kDeucesRoyalsAt = 52;
constexpr std::size_t kFiveOfAKindsAt = 54;
constexpr std::size_t kStraightFlushesAt = 56;
constexpr std::size_t kFourOfAKindsAt = 58;
constexpr std::size_t kFullHousesAt = 60;
constexpr std::size_t kFlushesAt = 62;
constexpr std::size_t kStraightsAt = 64;
constexpr std::size_t kThreeOfAKindsAt = 66;
constexpr std::size_t kLastRoyalFlushAt = 68;
constexpr std::size_t kLastDeucesRoyalAt = 76;
constexpr std::size_t kLastFourDeucesAt = 84;
// If the name size or record size changes, compilation stops here rather than letting fields
// overlap or leave trailing bytes unwritten.
static_assert(kGapAt + 2 == kDateCreatedAt && kLastFourDeucesAt + 8 == kRecordSize);

// Goes through the unsigned bit pattern so negatives store as two's complement. For example, -2 is
// 0xFFFE and is written as FE then FF.
void putInt16(RecordImage& image, std::size_t at, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    image[at] = static_cast<std::byte>(bits & 0xFF);
    image[at + 1] = static_cast<std::byte>(bits >> 8);
}

void putDate(RecordImage& image, std::size_t at, runtime::OleDate value)
{
    // Through the bit pattern, so that whatever a damaged file held goes back unchanged.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i)
        image[at + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFF);
}

// Reverses putInt16: the bytes FE, FF give 0xFFFE, which the cast turns back into -2.
std::int16_t getInt16(std::span<const std::byte, kRecordSize> image, std::size_t at)
{
    const auto bits = static_cast<std::uint16_t>(std::to_integer<unsigned>(image[at]) |
                                                 (std::to_integer<unsigned>(image[at + 1]) << 8));
    return static_cast<std::int16_t>(bits);
}

// Rebuilds the little-endian pattern and bit_casts it, so any 8 bytes, including NaN patterns,
// come back exactly as stored for putDate to write out again.
runtime::OleDate getDate(std::span<const std::byte, kRecordSize> image, std::size_t at)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t{std::to_integer<unsigned>(image[at + i])} << (8 * i);
    return std::bit_cast<runtime::OleDate>(bits);
}

// Compares bits rather than doubles, so a NaN date equals itself. A record read from file
// therefore compares equal to its own round trip, while 0.0 and -0.0 count as different.
bool sameDate(runtime::OleDate a, runtime::OleDate b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

// Works on bytes, so a UTF-8 name would be cut inside a character. For example, "Bob" becomes
// "Bob" plus 27 blanks, and a 40-byte name keeps its first 30 bytes.
std::string toNameField(std::string_view windows1252)
{
    std::string field(windows1252.substr(0, kNameSize));
    field.resize(kNameSize, ' ');
    return field;
}

// Every field takes part; the four dates go through sameDate instead of ==.
bool PlayerRecord::operator==(const PlayerRecord& other) const
{
    return playerName == other.playerName && sameDate(dateCreated, other.dateCreated) &&
           credits == other.credits && handsLost == other.handsLost &&
           handsPlayed == other.handsPlayed && handsWon == other.handsWon &&
           royalFlushes == other.royalFlushes && fourDeuces == other.fourDeuces &&
           deucesRoyals == other.deucesRoyals && fiveOfAKinds == other.fiveOfAKinds &&
           straightFlushes == other.straightFlushes && fourOfAKinds == other.fourOfAKinds &&
           fullHouses == other.fullHouses && flushes == other.flushes &&
           straights == other.straights && threeOfAKinds == other.threeOfAKinds &&
           sameDate(lastRoyalFlush, other.lastRoyalFlush) &&
           sameDate(lastDeucesRoyal, other.lastDeucesRoyal) &&
           sameDate(lastFourDeuces, other.lastFourDeuces);
}

RecordImage toImage(const PlayerRecord& rec)
{
    // Starts zeroed so that no byte of the image is left undefined.
    RecordImage image{};
    // The name field is public, so hold it to its 30 bytes here whatever it was given.
    const std::size_t nameBytes = std::min(rec.playerName.size(), kNameSize);
    // A shorter name is padded with blanks: a 5-byte name leaves bytes 5 to 29 as ' '.
    for (std::size_t i = 0; i < kNameSize; ++i)
        image[kNameAt + i] = static_cast<std::byte>(i < nameBytes ? rec.playerName[i] : ' ');
    // Always written as zeros; fromImage never reads these two bytes, so whatever a file held
    // there is not carried over.
    image[kGapAt] = std::byte{0};
    image[kGapAt + 1] = std::byte{0};
    putDate(image, kDateCreatedAt, rec.dateCreated);
    putInt16(image, kCreditsAt, rec.credits);
    putInt16(image, kHandsLostAt, rec.handsLost);
    putInt16(image, kHandsPlayedAt, rec.handsPlayed);
    putInt16(image, kHandsWonAt, rec.handsWon);
    putInt16(image, kRoyalFlushesAt, rec.royalFlushes);
    putInt16(image, kFourDeucesAt, rec.fourDeuces);
    putInt16(image, kDeucesRoyalsAt, rec.deucesRoyals);
    putInt16(image, kFiveOfAKindsAt, rec.fiveOfAKinds);
    putInt16(image, kStraightFlushesAt, rec.straightFlushes);
    putInt16(image, kFourOfAKindsAt, rec.fourOfAKinds);
    putInt16(image, kFullHousesAt, rec.fullHouses);
    putInt16(image, kFlushesAt, rec.flushes);
    putInt16(image, kStraightsAt, rec.straights);
    putInt16(image, kThreeOfAKindsAt, rec.threeOfAKinds);
    putDate(image, kLastRoyalFlushAt, rec.lastRoyalFlush);
    putDate(image, kLastDeucesRoyalAt, rec.lastDeucesRoyal);
    putDate(image, kLastFourDeucesAt, rec.lastFourDeuces);
    return image;
}

PlayerRecord fromImage(std::span<const std::byte, kRecordSize> image)
{
    PlayerRecord rec;
    // Takes all 30 bytes, blanks included, so after this call playerName is exactly 30 bytes long.
    rec.playerName.assign(nameInImage(image));
    rec.dateCreated = getDate(image, kDateCreatedAt);
    rec.credits = getInt16(image, kCreditsAt);
    rec.handsLost = getInt16(image, kHandsLostAt);
    rec.handsPlayed = getInt16(image, kHandsPlayedAt);
    rec.handsWon = getInt16(image, kHandsWonAt);
    rec.royalFlushes = getInt16(image, kRoyalFlushesAt);
    rec.fourDeuces = getInt16(image, kFourDeucesAt);
    rec.deucesRoyals = getInt16(image, kDeucesRoyalsAt);
    rec.fiveOfAKinds = getInt16(image, kFiveOfAKindsAt);
    rec.straightFlushes = getInt16(image, kStraightFlushesAt);
    rec.fourOfAKinds = getInt16(image, kFourOfAKindsAt);
    rec.fullHouses = getInt16(image, kFullHousesAt);
    rec.flushes = getInt16(image, kFlushesAt);
    rec.straights = getInt16(image, kStraightsAt);
    rec.threeOfAKinds = getInt16(image, kThreeOfAKindsAt);
    rec.lastRoyalFlush = getDate(image, kLastRoyalFlushAt);
    rec.lastDeucesRoyal = getDate(image, kLastDeucesRoyalAt);
    rec.lastFourDeuces = getDate(image, kLastFourDeucesAt);
    return rec;
}

// Trims while the name is still single-byte Windows-1252, then converts the result to UTF-8.
std::string displayName(const PlayerRecord& rec)
{
    return runtime::fromWindows1252(runtime::trim(rec.playerName));
}

} // namespace players
