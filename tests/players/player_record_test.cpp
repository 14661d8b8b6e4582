/*
 * Tests the PlayerRecord image round trip and players::toNameField, which cuts or pads a name to
 * the 30-byte field. Dates must survive the image unchanged to the bit, and the two bytes after
 * the name must be zero. Counter extremes must come back equal.
 */
#include "players/player_record.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace {

using players::fromImage;
using players::kRecordSize;
using players::PlayerRecord;
using players::RecordImage;
using players::toImage;
using test_support::bitsOf;

PlayerRecord imageRoundTrip(const PlayerRecord& rec)
{
    const RecordImage image = toImage(rec);
    return fromImage(image);
}

TEST(RecordImage, OddDatesComeBackBitForBit)
{
    // These are values a plain numeric copy could alter unnoticed: NaN payloads, signed zero,
    // infinities and a denormal. bitsOf compares them as raw bits.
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
        PlayerRecord rec;
        rec.dateCreated = date;
        rec.lastRoyalFlush = date;
        rec.lastDeucesRoyal = date;
        rec.lastFourDeuces = date;
        const PlayerRecord back = imageRoundTrip(rec);
        EXPECT_EQ(bitsOf(back.dateCreated), bitsOf(date));
        EXPECT_EQ(bitsOf(back.lastRoyalFlush), bitsOf(date));
        EXPECT_EQ(bitsOf(back.lastDeucesRoyal), bitsOf(date));
        EXPECT_EQ(bitsOf(back.lastFourDeuces), bitsOf(date));
        EXPECT_EQ(back, rec); // a record with a NaN date still equals itself
    }
}

TEST(NameField, CutsOrPadsWithBlanksToThirtyBytes)
{
    // Empty gives 30 blanks and "Bob" gets 27 blanks. Exactly 30 bytes come back unchanged, and 33
    // are cut to the first 30.
    EXPECT_EQ(players::toNameField(""), std::string(30, ' '));
    EXPECT_EQ(players::toNameField("Bob"), "Bob" + std::string(27, ' '));
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    EXPECT_EQ(players::toNameField(thirty), thirty);
    EXPECT_EQ(players::toNameField(thirty + "456"), thirty);
    // The string_view has an embedded zero byte. The zero is copied as a byte rather than ending
    // the name, so padding starts after byte 3.
    EXPECT_EQ(players::toNameField(std::string_view("a\0b", 3)),
              std::string("a\0b", 3) + std::string(27, ' '));
}

TEST(RecordImage, NameIsAlwaysThirtyBytesAndTheGapZero)
{
    struct Case
    {
        std::string held;
        std::string written;
    };
    // fromImage must return the 30-byte field, with its blanks or cut, not the string that was
    // held.
    const Case cases[] = {
        {"", std::string(30, ' ')},
        {"Al", "Al" + std::string(28, ' ')},
        {std::string(45, 'x'), std::string(30, 'x')},
    };
    for (const Case& c : cases) {
        PlayerRecord rec;
        rec.playerName = c.held;
        const RecordImage image = toImage(rec);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()), 30), c.written);
        // The gap after the name is two zero bytes, whatever the name.
        EXPECT_EQ(image[30], std::byte{0});
        EXPECT_EQ(image[31], std::byte{0});
        EXPECT_EQ(fromImage(image).playerName, c.written);
    }
}

TEST(RecordImage, ExtremeCountersSurvive)
{
    PlayerRecord rec;
    rec.credits = std::numeric_limits<std::int16_t>::min();
    rec.handsLost = std::numeric_limits<std::int16_t>::max();
    rec.threeOfAKinds = -1;
    // 256 has a zero low byte and -1 has every bit set, so a byte swap or a sign loss would change
    // the record.
    rec.royalFlushes = 256;
    EXPECT_EQ(imageRoundTrip(rec), rec);
}

} // namespace
