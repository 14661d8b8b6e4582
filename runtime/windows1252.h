#pragma once

// Windows-1252, the one-byte code page in which the accounts file keeps names: the
// crossing from and to the UTF-8 text of the windows, and its lower case.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// A character the code page cannot hold becomes '?', the same way every time, so that
// the conversion is total. Where losing a character matters, ask
// charactersOutsideWindows1252 first.
std::string toWindows1252(std::string_view utf8);

// Every byte has a character: the five bytes the code page leaves undefined become the
// control character of the same number, as Windows itself does, so that whatever a
// file holds comes back unchanged through toWindows1252.
std::string fromWindows1252(std::string_view windows1252);

// The characters that toWindows1252 would turn into '?', each once, in the order they
// first appear, in UTF-8; bytes that are not UTF-8 count as U+FFFD.
std::vector<std::string> charactersOutsideWindows1252(std::string_view utf8);

namespace detail {
constexpr std::array<unsigned char, 256> kLowerCaseWindows1252 = [] {
    std::array<unsigned char, 256> table{};
    for (unsigned c = 0; c < 256; ++c) {
        unsigned lower = c;
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            lower = c + 0x20;
        else if (c == 0x8A || c == 0x8C || c == 0x8E) // Š Œ Ž
            lower = c + 0x10;
        else if (c == 0x9F) // Ÿ
            lower = 0xFF;
        table[c] = static_cast<unsigned char>(lower);
    }
    return table;
}();
} // namespace detail

// Lower case of code-page text: the ASCII letters, the capitals from 0xC0 to 0xDE
// except the multiplication sign 0xD7, and the code page's own 0x8A, 0x8C, 0x8E and
// 0x9F. Other bytes stay as they are.
std::string lowerCaseWindows1252(std::string_view windows1252);

// One byte of the same rule, for loops that compare names in place without a copy.
constexpr char lowerCaseWindows1252(char c)
{
    return static_cast<char>(detail::kLowerCaseWindows1252[static_cast<unsigned char>(c)]);
}

} // namespace runtime
