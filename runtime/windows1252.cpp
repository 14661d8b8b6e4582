#include "runtime/windows1252.h"

#include "runtime/utf8.h"

#include <algorithm>

namespace runtime {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1 and maps to itself.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char32_t characterOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

char byteOf(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (unsigned i = 0; i < 32; ++i) {
        if (kHighControls[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

constexpr char32_t kInvalid = 0xFFFD;

// Decodes one UTF-8 character at text[i] and moves i past it. Anything that is not
// well-formed UTF-8 (stray bytes, overlong forms, surrogates) decodes byte by byte to
// a character the code page does not hold, which then becomes '?'.
char32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    char32_t code = 0;
    const std::size_t length = decodeUtf8(text, i, code);
    if (length == 0) {
        ++i;
        return kInvalid;
    }
    i += length;
    return code;
}

} // namespace

std::string toWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += byteOf(nextCodePoint(utf8, i));
    return out;
}

std::string fromWindows1252(std::string_view windows1252)
{
    std::string out;
    out.reserve(windows1252.size() * 2);
    for (const char c : windows1252)
        appendUtf8(out, characterOf(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> charactersOutsideWindows1252(std::string_view utf8)
{
    std::vector<std::string> outside;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t code = nextCodePoint(utf8, i);
        if (byteOf(code) != '?' || code == U'?')
            continue;
        // A byte that is no UTF-8 cannot be shown by itself.
        const std::string character =
            code == kInvalid ? std::string("\uFFFD") : std::string(utf8.substr(start, i - start));
        if (std::ranges::find(outside, character) == outside.end())
            outside.push_back(character);
    }
    return outside;
}

std::string lowerCaseWindows1252(std::string_view windows1252)
{
    std::string lower(windows1252);
    for (char& c : lower)
        c = lowerCaseWindows1252(c);
    return lower;
}

} // namespace runtime
