#include "runtime/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

TEST(Text, ToLowerFoldsTheLettersOfWindows1252)
{
    EXPECT_EQ(runtime::toLower("Default PLAYER 42 @[`{"), "default player 42 @[`{");
    // "ÄÖZ ŒUVRE ŠŽŸ ÀÞ" in Windows-1252.
    EXPECT_EQ(runtime::toLower("\xC4\xD6Z \x8CUVRE \x8A\x8E\x9F \xC0\xDE"),
              "\xE4\xF6z \x9Cuvre \x9A\x9E\xFF \xE0\xFE");

    // Every capital of the code page with its small letter, written out by hand.
    const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                 "\x8A\x8C\x8E\x9F"
                                 "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                                 "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE";
    const std::string smalls = "abcdefghijklmnopqrstuvwxyz"
                               "\x9A\x9C\x9E\xFF"
                               "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
                               "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE";
    ASSERT_EQ(capitals.size(), smalls.size());
    EXPECT_EQ(runtime::toLower(capitals), smalls);

    // Every other byte, the small letters, × (0xD7), ß (0xDF), ÷ (0xF7) and the NUL
    // among them, stays as it is, in the text and one byte at a time.
    std::string others;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (capitals.find(c) == std::string::npos)
            others += c;
    }
    ASSERT_EQ(others.size(), 256u - capitals.size());
    EXPECT_EQ(runtime::toLower(others), others);
    for (std::size_t i = 0; i < capitals.size(); ++i)
        EXPECT_EQ(runtime::toLower(capitals[i]), smalls[i]) << i;
    for (const char c : others)
        EXPECT_EQ(runtime::toLower(c), c) << static_cast<int>(static_cast<unsigned char>(c));
}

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

TEST(Text, Fixed30CutsOrPadsWithBlanks)
{
    EXPECT_EQ(runtime::fixed30(""), std::string(30, ' '));
    EXPECT_EQ(runtime::fixed30("Bob"), "Bob" + std::string(27, ' '));
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    EXPECT_EQ(runtime::fixed30(thirty), thirty);
    EXPECT_EQ(runtime::fixed30(thirty + "456"), thirty);
    EXPECT_EQ(runtime::fixed30(std::string_view("a\0b", 3)),
              std::string("a\0b", 3) + std::string(27, ' '));
}

TEST(Text, IntToTextIsPlainDecimal)
{
    EXPECT_EQ(runtime::intToText(0), "0");
    EXPECT_EQ(runtime::intToText(200), "200");
    EXPECT_EQ(runtime::intToText(-15), "-15");
    EXPECT_EQ(runtime::intToText(1234567), "1234567");
    EXPECT_EQ(runtime::intToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Text, TextToIntTakesOnlyWholeDecimalNumbersThatFit)
{
    struct Case
    {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"200", 200},
        {"-15", -15},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1,000", std::nullopt},
        {"12x", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::textToInt(c.text), c.value) << '"' << c.text << '"';
    }
    // Every value that fits comes back as written.
    for (const std::int32_t v : {-32768, -1, 1, 32767, 99999}) {
        EXPECT_EQ(runtime::textToInt(runtime::intToText(v)), v);
    }
}

} // namespace
