#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Removes leading and trailing blanks (the space character only).
std::string_view trim(std::string_view text);

// The control characters in UTF-8 text (C0, DEL and C1: line breaks, tabs, escape, bell
// and the like), each once, in the order they first appear, in UTF-8. None of them
// shows as a character of its own, so a name that holds one looks like another name.
std::vector<std::string> controlCharacters(std::string_view utf8);

std::string intToText(std::int64_t value);
// Decimal digits with an optional leading "-"; nothing when the text is not a number
// or does not fit in 32 bits.
std::optional<std::int32_t> textToInt(std::string_view text);

} // namespace runtime
