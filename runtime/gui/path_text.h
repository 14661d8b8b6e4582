#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

namespace runtime {

// A path on this system is a string of bytes, and any byte but '/' and NUL may stand in
// a file name: a folder copied from an old disk can be named in Latin-1 ("caf\xE9").
// These are the only crossings between a path and the text of the windows. Neither
// throws, and a path comes back byte for byte: a byte that is not part of UTF-8 text
// travels as the lone surrogate U+DC80 to U+DCFF, which no UTF-8 text decodes to.
// (QFile::decodeName puts U+FFFD in its place and cannot give the byte back.)
QString pathToText(const std::filesystem::path& path);
std::filesystem::path textToPath(const QString& text);

// A message that may quote paths (a runtime::Status message, a path by itself), fit to
// be shown: a byte that is not part of UTF-8 text shows as U+FFFD.
QString messageText(std::string_view bytes);
QString shownPath(const std::filesystem::path& path);

} // namespace runtime
