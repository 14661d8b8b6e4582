#include "runtime/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Text, TrimRemovesBlanksOnly)
{
    struct Case
    {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {"  Default Player   ", "Default Player"},
        {"Bob", "Bob"},
        {"", ""},
        {"     ", ""},
        {"\tBob\n", "\tBob\n"},
        {" a  b ", "a  b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::trim(c.text), c.trimmed) << '"' << c.text << '"';
    }
}

TEST(Text, IntToTextIsPlainDecimal)
{
    EXPECT_EQ(runtime::intToText(0), "0");
    EXPECT_EQ(runtime::intToText(200), "200");
    EXPECT_EQ(runtime::intToText(-15), "-15");
    EXPECT_EQ(runtime::intToText(1234567), "1234567");
    EXPECT_EQ(runtime::intToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace

namespace {

// Each once, in order; a character that only looks like one (a blank, a no-break space,
// which shows as a blank, a letter whose UTF-8 holds 0x80 to 0x9F or 0xAD after another
// lead byte) is none.
TEST(Text, InvisibleCharactersAreC0DelC1AndTheSoftHyphen)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Alice", {}},
        {"Alice\n", {"\n"}},
        {"Alice\r\n", {"\r", "\n"}},
        {"\tAlice\t", {"\t"}},
        {std::string("A\0B", 3), {std::string(1, '\0')}},
        {"Esc\x1B[31m Bell\a Del\x7F", {"\x1B", "\a", "\x7F"}},
        {"C1 \u0085 \u0081 \u009F", {"\u0085", "\u0081", "\u009F"}},
        {"Alice\u00AD", {"\u00AD"}},
        {"Al\u00ADi\u00ADce\n", {"\u00AD", "\n"}},
        {"Zo\u00EB \u00A0 \u0100 \u05E9 \u2026 \U0001F0A1 \u012D", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(runtime::invisibleCharacters(c.text), c.expected);
    }
}

} // namespace
