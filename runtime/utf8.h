#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

// The length of the well-formed UTF-8 sequence at bytes[i] and its code point, or 0
// when the bytes there are no such sequence (a stray continuation byte, a sequence cut
// short, an overlong form, an encoded surrogate, a value past U+10FFFF).
std::size_t decodeUtf8(std::string_view bytes, std::size_t i, char32_t& code);

// Appends the UTF-8 form of a code point no greater than U+10FFFF.
void appendUtf8(std::string& out, char32_t code);

} // namespace runtime
