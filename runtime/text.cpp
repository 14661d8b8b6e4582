#include "runtime/text.h"

#include <charconv>

namespace runtime {

namespace {

constexpr std::size_t kFixedWidth = 30;

} // namespace

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string fixed30(std::string_view text)
{
    std::string fixed(text.substr(0, kFixedWidth));
    fixed.resize(kFixedWidth, ' ');
    return fixed;
}

std::string intToText(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<std::int32_t> textToInt(std::string_view text)
{
    // from_chars takes exactly the accepted form: an optional "-", then digits, no
    // blanks, no "+", no grouping; the whole text must be used.
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace runtime
