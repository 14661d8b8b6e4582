/*
 * Tests the conversion of a PlayerRec to and from its fixed-size RecordImage, and the conversion
 * between UTF-8 and the single-byte code page used on file. In the image the name always fills 30
 * bytes, followed by two zero bytes. Dates must come back bit for bit and 16-bit counters keep
 * their extremes. Text checks cover exact round trips, one '?' for each character the page lacks,
 * the list of such characters, and every file byte surviving a trip through UTF-8 and back.
 */
#include "players/player_rec.h"

#include "record_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using players::fromAnsi;
using players::fromImage;
using players::kRecordSize;
using players::PlayerRec;
using players::RecordImage;
using players::toAnsi;
using players::toImage;
using test_files::bitsOf;

PlayerRec imageRoundTrip(const PlayerRec& rec)
{
    const RecordImage image = toImage(rec);
    return fromImage(image);
}

TEST(RecordImage, OddDatesComeBackBitForBit)
{
    // bitsOf compares raw bits, so a lost NaN payload or the lost sign of -0.0 fails even where ==
    // cannot tell.
    const double dates[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::bit_cast<double>(std::uint64_t{0x7FF8000000000123}), // NaN with a payload
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        -0.0,
        std::numeric_limits<double>::denorm_min(),
        -1e300,
    };
    for (const double date : dates) {
        PlayerRec rec;
        rec.dateCreated = date;
        rec.lastRoyalFlush = date;
        rec.lastDeucesRoyal = date;
        rec.lastFourDeuces = date;
        const PlayerRec back = imageRoundTrip(rec);
        EXPECT_EQ(bitsOf(back.dateCreated), bitsOf(date));
        EXPECT_EQ(bitsOf(back.lastRoyalFlush), bitsOf(date));
        EXPECT_EQ(bitsOf(back.lastDeucesRoyal), bitsOf(date));
        EXPECT_EQ(bitsOf(back.lastFourDeuces), bitsOf(date));
        EXPECT_EQ(back, rec); // a record with a NaN date still equals itself
    }
}

TEST(RecordImage, NameIsAlwaysThirtyBytesAndTheGapZero)
{
    struct Case
    {
        std::string held;
        std::string written;
    };
    // Empty becomes 30 blanks, "Al" gets 28 blanks, and 45 x's are cut to 30. fromImage returns
    // the padded field, not the held string.
    const Case cases[] = {
        {"", std::string(30, ' ')},
        {"Al", "Al" + std::string(28, ' ')},
        {std::string(45, 'x'), std::string(30, 'x')},
    };
    for (const Case& c : cases) {
        PlayerRec rec;
        rec.playerName = c.held;
        const RecordImage image = toImage(rec);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()), 30), c.written);
        // Bytes 30 and 31 sit between the name and the next field and must be zero.
        EXPECT_EQ(image[30], std::byte{0});
        EXPECT_EQ(image[31], std::byte{0});
        EXPECT_EQ(fromImage(image).playerName, c.written);
    }
}

TEST(RecordImage, ExtremeCountersSurvive)
{
    PlayerRec rec;
    // int16 min, max, -1 (all bits set) and 256 (low byte zero) would each show a swapped or
    // sign-lost byte.
    rec.credits = std::numeric_limits<std::int16_t>::min();
    rec.handsLost = std::numeric_limits<std::int16_t>::max();
    rec.threeOfAKinds = -1;
    rec.royalFlushes = 256;
    EXPECT_EQ(imageRoundTrip(rec), rec);
}

TEST(Ansi, ConvertsBothWays)
{
    struct Case
    {
        const char* utf8;
        const char* ansi;
    };
    // The second literal is split because in "\xC7a" the 'a' would be read as another hex digit.
    const Case cases[] = {
        {"Default Player", "Default Player"},
        {"Zo\u00EB \u00C7a\u00F1\u00E9", "Zo\xEB \xC7"
                                         "a\xF1\xE9"},
        {"\u20AC \u0160 \u0152 \u017D \u0178 \u2122", "\x80 \x8A \x8C \x8E \x9F \x99"},
        {"\u00A0\u00FF", "\xA0\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toAnsi(c.utf8), c.ansi) << c.utf8;
        EXPECT_EQ(fromAnsi(c.ansi), c.utf8) << c.utf8;
    }
}

TEST(Ansi, WhatTheCodePageCannotHoldBecomesOneQuestionMarkEach)
{
    struct Case
    {
        std::string utf8;
        std::string ansi;
    };
    // A valid character the page lacks gives one '?', even from 4 UTF-8 bytes, as with the emoji.
    // Each byte of a broken sequence gives its own '?': the lone surrogate gives three.
    const Case cases[] = {
        {"\u0141\u00F3d\u017A", "?\xF3"
                                "d?"},        // Ł and ź are not in the code page
        {"\u65E5\u672C", "??"},               // CJK
        {"\U0001F600!", "?!"},                // outside the basic plane
        {"\u0080", "?"},                      // a control the code page does not map
        {std::string("a\xC3"), "a?"},         // cut off in the middle
        {std::string("\xC0\xAF"), "??"},      // overlong form of '/'
        {std::string("\xED\xA0\x80"), "???"}, // a lone surrogate
        {std::string("\xFF\xFE"), "??"},      // not UTF-8 at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toAnsi(c.utf8), c.ansi);
        // Calling twice checks that the result does not differ between calls.
        EXPECT_EQ(toAnsi(c.utf8), toAnsi(c.utf8)); // the same every time
    }
}

TEST(Ansi, NamesTellTheCharactersTheCodePageCannotHold)
{
    using List = std::vector<std::string>;
    struct Case
    {
        std::string utf8;
        List outside;
    };
    // Each outside character is listed once, in order of first appearance. Broken UTF-8 is listed
    // as a single U+FFFD, however many bad bytes there are.
    const Case cases[] = {
        {"Zo\u00EB \u0178\u20AC M\u00FCller ?!", {}},
        {"\u05E9\u05DC\u05D5\u05DD", {"\u05E9", "\u05DC", "\u05D5", "\u05DD"}},
        {"\u05E9\u05E9 a \u05E9", {"\u05E9"}}, // each once
        {"\u0141\u00F3d\u017A", {"\u0141", "\u017A"}},
        {"e\u0301lodie", {"\u0301"}}, // decomposed: the accent alone
        {"\U0001F600 joker", {"\U0001F600"}},
        {"\u0080\u0081", {"\u0080"}}, // 0x81 is a byte of the code page, U+0080 is not
        {std::string("a\xC3 \xFF"), {"\uFFFD"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(players::charactersOutsideCodePage(c.utf8), c.outside) << c.utf8;
}

TEST(Ansi, EveryByteOfAFileSurvivesTheTripThroughText)
{
    std::string all;
    // Byte 0 is left out. Every byte from 1 to 255 must map to some character that toAnsi turns
    // back into the same byte, 0x81 included.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(toAnsi(fromAnsi(all)), all);
}

} // namespace
