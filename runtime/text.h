#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// Lower case of text in the Windows-1252 code page, as the accounts file holds names:
// the ASCII letters, the capitals from 0xC0 to 0xDE except the multiplication sign
// 0xD7, and the code page's own 0x8A, 0x8C, 0x8E and 0x9F. Other bytes stay as they
// are.
std::string toLower(std::string_view text);

namespace detail {
constexpr std::array<unsigned char, 256> kLowerCp1252 = [] {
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

// One byte of the same rule, for loops that compare names in place without a copy.
constexpr char toLower(char c)
{
    return static_cast<char>(detail::kLowerCp1252[static_cast<unsigned char>(c)]);
}

// Removes leading and trailing blanks (the space character only).
std::string_view trim(std::string_view text);

// Cut after the 30th character or filled up with blanks to 30. Counts bytes: meant for
// text in a one-byte code page, as the accounts file holds names.
std::string fixed30(std::string_view text);

std::string intToText(std::int64_t value);
// Decimal digits with an optional leading "-"; nothing when the text is not a number
// or does not fit in 32 bits.
std::optional<std::int32_t> textToInt(std::string_view text);

} // namespace runtime
