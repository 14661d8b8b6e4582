#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Removes leading and trailing blanks (the space character only).
std::string_view trim(std::string_view text);

// The characters in UTF-8 text that show as nothing of their own: the control
// characters (C0, DEL and C1: line breaks, tabs, escape, bell and the like) and the soft
// hyphen, which the accounts file can hold (byte 0xAD) but which shows only where a
// line is broken. Each once, in the order they first appear, in UTF-8. A name that
// holds one looks like another name. A no-break space is none of them: it shows as the
// blank it is.
std::vector<std::string> invisibleCharacters(std::string_view utf8);

std::string intToText(std::int64_t value);

} // namespace runtime
