/*
 * Carries paths between their bytes and the text of the windows without losing a byte. pathToText
 * decodes each well-formed UTF-8 sequence to UTF-16 and turns every byte that does not decode into
 * one lone surrogate from the escape range. textToPath undoes both, so textToPath(pathToText(p))
 * gives back p's bytes. messageText and shownPath decode for display only, and their result cannot
 * be turned back into the path.
 */
#include "runtime/gui/path_text.h"

#include "runtime/utf8.h"

#include <QChar>

#include <cstddef>
#include <string>

namespace runtime {

namespace {

constexpr char16_t kFirstEscape = 0xDC80; // stands for the byte 0x80
constexpr char16_t kLastEscape = 0xDCFF;  // stands for the byte 0xFF

} // namespace

QString pathToText(const std::filesystem::path& path)
{
    const std::string_view bytes = path.native();
    QString text;
    // Each byte yields at most one UTF-16 unit: a four-byte sequence gives two units.
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = decodeUtf8(bytes, i, code);
        // Byte 0xE9 of "caf\xE9" becomes 0xDC80 - 0x80 + 0xE9 = U+DCE9.
        if (length == 0) {
            // Only bytes from 0x80 up can fail to decode.
            text += QChar(
                static_cast<char16_t>(kFirstEscape - 0x80 + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(static_cast<char16_t>(code));
        }
        i += length;
    }
    return text;
}

std::filesystem::path textToPath(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A proper pair is tested first, since its low half alone would fall in the escape range.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= kFirstEscape && unit <= kLastEscape) {
            // U+DCE9 gives 0xDCE9 - 0xDC80 + 0x80 = byte 0xE9, the byte pathToText escaped.
            bytes += static_cast<char>(unit - kFirstEscape + 0x80);
        } else if (QChar::isSurrogate(unit)) {
            appendUtf8(bytes, U'\uFFFD'); // no path gives one; text typed elsewhere might
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return std::filesystem::path(std::move(bytes));
}

QString messageText(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString shownPath(const std::filesystem::path& path)
{
    return messageText(path.native());
}

} // namespace runtime
