#include "runtime/text.h"

#include <algorithm>
#include <charconv>

namespace runtime {

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::vector<std::string> invisibleCharacters(std::string_view utf8)
{
    // C0 and DEL are single bytes that no other UTF-8 sequence contains; C1 is U+0080 to
    // U+009F, 0xC2 followed by 0x80 to 0x9F, and the soft hyphen U+00AD is 0xC2 0xAD.
    std::vector<std::string> found;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        std::string character;
        if (byte < 0x20 || byte == 0x7F) {
            character = utf8.substr(i, 1);
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   ((static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                     static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) ||
                    static_cast<unsigned char>(utf8[i + 1]) == 0xAD)) {
            character = utf8.substr(i, 2);
            ++i;
        } else {
            continue;
        }
        if (std::ranges::find(found, character) == found.end())
            found.push_back(std::move(character));
    }
    return found;
}

std::string intToText(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace runtime
