#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Removes leading and trailing blanks (the space character only).
std::string_view trim(std::string_view text);

// Whether a character shows as nothing of its own: the control characters (C0, DEL and
// C1: line breaks, tabs, escape, bell and the like) and the soft hyphen, which the
// accounts file can hold (byte 0xAD) but which shows only where a line is broken. A
// name that holds one looks like another name. A no-break space is none of them: it
// shows as the blank it is.
constexpr bool isInvisible(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0xAD;
}

// The invisible characters in UTF-8 text, each once, in the order they first appear, in
// UTF-8.
std::vector<std::string> invisibleCharacters(std::string_view utf8);

std::string intToText(std::int64_t value);

} // namespace runtime
