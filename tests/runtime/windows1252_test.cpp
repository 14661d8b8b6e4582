#include "runtime/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::fromWindows1252;
using runtime::lowerCaseWindows1252;
using runtime::toWindows1252;

TEST(Windows1252, ConvertsBothWays)
{
    struct Case
    {
        const char* utf8;
        const char* windows1252;
    };
    const Case cases[] = {
        {"Default Player", "Default Player"},
        {"Zo\u00EB \u00C7a\u00F1\u00E9", "Zo\xEB \xC7"
                                         "a\xF1\xE9"},
        {"\u20AC \u0160 \u0152 \u017D \u0178 \u2122", "\x80 \x8A \x8C \x8E \x9F \x99"},
        {"\u00A0\u00FF", "\xA0\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toWindows1252(c.utf8), c.windows1252) << c.utf8;
        EXPECT_EQ(fromWindows1252(c.windows1252), c.utf8) << c.utf8;
    }
}

TEST(Windows1252, WhatTheCodePageCannotHoldBecomesOneQuestionMarkEach)
{
    struct Case
    {
        std::string utf8;
        std::string windows1252;
    };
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
        EXPECT_EQ(toWindows1252(c.utf8), c.windows1252);
        EXPECT_EQ(toWindows1252(c.utf8), toWindows1252(c.utf8)); // the same every time
    }
}

TEST(Windows1252, TellsTheCharactersTheCodePageCannotHold)
{
    using List = std::vector<std::string>;
    struct Case
    {
        std::string utf8;
        List outside;
    };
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
        EXPECT_EQ(runtime::charactersOutsideWindows1252(c.utf8), c.outside) << c.utf8;
}

TEST(Windows1252, EveryByteOfAFileSurvivesTheTripThroughText)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, LowerCaseFoldsTheLettersOfTheCodePage)
{
    EXPECT_EQ(lowerCaseWindows1252("Default PLAYER 42 @[`{"), "default player 42 @[`{");
    // "ÄÖZ ŒUVRE ŠŽŸ ÀÞ" in Windows-1252.
    EXPECT_EQ(lowerCaseWindows1252("\xC4\xD6Z \x8CUVRE \x8A\x8E\x9F \xC0\xDE"),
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
    EXPECT_EQ(lowerCaseWindows1252(capitals), smalls);

    // Every other byte, the small letters, × (0xD7), ß (0xDF), ÷ (0xF7) and the NUL
    // among them, stays as it is, in the text and one byte at a time.
    std::string others;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (capitals.find(c) == std::string::npos)
            others += c;
    }
    ASSERT_EQ(others.size(), 256u - capitals.size());
    EXPECT_EQ(lowerCaseWindows1252(others), others);
    for (std::size_t i = 0; i < capitals.size(); ++i)
        EXPECT_EQ(lowerCaseWindows1252(capitals[i]), smalls[i]) << i;
    for (const char c : others)
        EXPECT_EQ(lowerCaseWindows1252(c), c) << static_cast<int>(static_cast<unsigned char>(c));
}

// The lower case of a code-page letter is the code-page byte of its small letter: the
// two halves of this file agree on which characters are letters.
TEST(Windows1252, LowerCaseAgreesWithTheCharactersOfTheBytes)
{
    struct Case
    {
        const char* capitalUtf8;
        const char* smallUtf8;
    };
    const Case cases[] = {
        {"\u0160", "\u0161"}, {"\u0152", "\u0153"}, {"\u017D", "\u017E"}, {"\u0178", "\u00FF"},
        {"\u00C0", "\u00E0"}, {"\u00DE", "\u00FE"}, {"\u00D0", "\u00F0"}, {"Q", "q"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lowerCaseWindows1252(toWindows1252(c.capitalUtf8)), toWindows1252(c.smallUtf8))
            << c.capitalUtf8;
}

} // namespace
