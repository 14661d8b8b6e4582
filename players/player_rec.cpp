/*
 * Turns a player record into a fixed-size byte image and back, and converts names between UTF-8
 * and the Windows-1252 code page. toImage and fromImage put each field at its own offset: 16-bit
 * counters as two little-endian bytes and dates as their 64-bit pattern. The text helpers decode
 * UTF-8 one code point at a time and map each code point to a single code-page byte, with '?' for
 * anything the code page lacks. charactersOutsideCodePage reports which characters would be lost
 * that way.
 */
#include "players/player_rec.h"

#include "runtime/text.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace players {

namespace {

// Byte offsets of the other fields in a record image; the name's are in the header.
constexpr std::size_t kGapAt = kNameAt + kNameSize;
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
// The name and the two-byte gap must end where the creation date starts, and the last date must
// end the record, so a moved offset fails the build.
static_assert(kGapAt + 2 == kDateCreatedAt && kLastFourDeucesAt + 8 == kRecordSize);

// Low byte first: -2 has the bits 0xFFFE and is stored as FE, then FF.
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

// The two bytes are joined as unsigned and only then cast, so FE FF reads back as -2.
std::int16_t getInt16(std::span<const std::byte, kRecordSize> image, std::size_t at)
{
    const auto bits = static_cast<std::uint16_t>(std::to_integer<unsigned>(image[at]) |
                                                 (std::to_integer<unsigned>(image[at + 1]) << 8));
    return static_cast<std::int16_t>(bits);
}

// Rebuilds the pattern low byte first and reinterprets it, so any eight bytes come back exactly as
// they were written.
runtime::OleDate getDate(std::span<const std::byte, kRecordSize> image, std::size_t at)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t{std::to_integer<unsigned>(image[at + i])} << (8 * i);
    return std::bit_cast<runtime::OleDate>(bits);
}

// Compares bit patterns rather than date values, so two dates count as equal only when toImage
// would write the same bytes for them.
bool sameDate(runtime::OleDate a, runtime::OleDate b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map
// to the control character of the same number, as Windows itself does, so that every
// byte read from a file survives the trip to UTF-8 and back.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Bytes below 0x80 and from 0xA0 to 0xFF keep their own number as a code point; only the 32 bytes
// in between go through the table.
char32_t fromCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// The inverse of fromCp1252: the two ranges that map to themselves come straight back, and
// anything else is looked up in the table. A code point found nowhere, kInvalid included, becomes
// '?'.
char toCp1252(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (unsigned i = 0; i < 32; ++i) {
        if (kHighControls[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

constexpr char32_t kInvalid = 0xFFFD;

// Decodes one UTF-8 character at text[i] and moves i past it. Anything that is not
// well-formed UTF-8 (stray bytes, overlong forms, surrogates) decodes byte by byte to
// a character no code page holds, which then becomes '?'.
char32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    // Callers must keep i below text.size(). The lead byte is consumed before any check, so an
    // invalid sequence costs one byte and its continuation bytes are then read as strays, each
    // giving kInvalid.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    std::size_t extra;
    char32_t code;
    char32_t least;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and 0xF5 and above only code points
    // past 0x10FFFF, so these ranges send them to the else branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return kInvalid;
    }
    std::size_t j = i;
    for (std::size_t k = 0; k < extra; ++k, ++j) {
        if (j >= text.size())
            return kInvalid;
        const auto next = static_cast<unsigned char>(text[j]);
        if ((next & 0xC0) != 0x80)
            return kInvalid;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    // least rejects overlong forms that the lead ranges let through, such as E0 80 80, which
    // decodes to 0. i moves past the continuation bytes only when this check passes.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kInvalid;
    i = j;
    return code;
}

void appendUtf8(std::string& out, char32_t code)
{
    // The code points come from fromCp1252, either a byte or a char16_t table entry, so all are
    // below 0x10000 and need at most three bytes.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

bool PlayerRec::operator==(const PlayerRec& other) const
{
    // Dates go through sameDate, so records with the same date bits compare equal.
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

RecordImage toImage(const PlayerRec& rec)
{
    RecordImage image{};
    // The name field is public, so hold it to its 30 bytes here whatever it was given.
    const std::size_t nameBytes = std::min(rec.playerName.size(), kNameSize);
    for (std::size_t i = 0; i < kNameSize; ++i)
        image[kNameAt + i] = static_cast<std::byte>(i < nameBytes ? rec.playerName[i] : ' ');
    // The two bytes between the name and the creation date are always written as zero, and
    // fromImage never reads them.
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

PlayerRec fromImage(std::span<const std::byte, kRecordSize> image)
{
    PlayerRec rec;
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

std::string toAnsi(std::string_view utf8)
{
    std::string out;
    // Every code point, valid or not, becomes one byte, so the result is never longer than the
    // input.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += toCp1252(nextCodePoint(utf8, i));
    return out;
}

std::string fromAnsi(std::string_view ansi)
{
    std::string out;
    // Each byte becomes one to three UTF-8 bytes, so twice the input is a starting size, not a
    // bound.
    out.reserve(ansi.size() * 2);
    for (const char c : ansi)
        appendUtf8(out, fromCp1252(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> charactersOutsideCodePage(std::string_view utf8)
{
    std::vector<std::string> outside;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t code = nextCodePoint(utf8, i);
        // A character counts as outside only if it maps to '?' without being '?' itself. "Zoë"
        // gives nothing, since ë is U+00EB and maps to itself.
        if (toCp1252(code) != '?' || code == U'?')
            continue;
        // A byte that is no UTF-8 cannot be shown by itself.
        const std::string character =
            code == kInvalid ? std::string("\uFFFD") : std::string(utf8.substr(start, i - start));
        // Each character is listed once, in order of first appearance; all undecodable bytes share
        // a single U+FFFD entry.
        if (std::ranges::find(outside, character) == outside.end())
            outside.push_back(character);
    }
    return outside;
}

std::string displayName(const PlayerRec& rec)
{
    // The stored name is trimmed before it is turned from code-page bytes into UTF-8 for display.
    return fromAnsi(runtime::trim(rec.playerName));
}

} // namespace players
