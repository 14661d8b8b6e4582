/*
 * Small text helpers: trimming spaces, listing the invisible characters of UTF-8 text, and writing
 * integers in decimal.
 */
#include "runtime/text.h"

#include "runtime/utf8.h"

#include <algorithm>
#include <charconv>

namespace runtime {

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // Text that is empty or all blanks gives an empty view.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::vector<std::string> invisibleCharacters(std::string_view utf8)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        const std::size_t length = decodeUtf8(utf8, i, code);
        if (length == 0) { // no UTF-8 at all: the code page's rule refuses it
            ++i;
            continue;
        }
        // Kept as its UTF-8 bytes and compared with those already found, so each is listed once.
        std::string character(utf8.substr(i, length));
        if (isInvisible(code) && std::ranges::find(found, character) == found.end())
            found.push_back(std::move(character));
        i += length;
    }
    return found;
}

std::string intToText(std::int64_t value)
{
    // The longest int64, "-9223372036854775808", takes 20 characters; to_chars writes no
    // terminator, so the string ends at result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace runtime
