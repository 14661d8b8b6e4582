#include "runtime/gui/path_text.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct PathCase
{
    const char* what;
    std::string bytes;
    QString shown; // as a message shows it
};

const PathCase kPaths[] = {
    {"Latin-1", "/tmp/caf\xE9 dir/Players.dat",
     QString::fromUtf16(u"/tmp/caf\uFFFD dir/Players.dat")},
    {"a line break and blanks", "/tmp/ line\nbreak /x", "/tmp/ line\nbreak /x"},
    {"letters of other scripts and beyond 16 bits",
     "/tmp/Zo\u00EB/\u05E9\u05DC\u05D5\u05DD/\U0001F0A1",
     QString::fromUtf16(u"/tmp/Zo\u00EB/\u05E9\u05DC\u05D5\u05DD/\U0001F0A1")},
    // Forms a strict reader refuses, each byte on its own: a stray continuation byte, a
    // sequence cut short, an overlong '/', an encoded surrogate (which must not be taken
    // for an escaped byte), a value past U+10FFFF.
    {"malformed UTF-8", "\x80|\xE2\x82|\xC0\xAF|\xED\xB3\xA9|\xF4\x90\x80\x80|\xFF",
     QString::fromUtf16(
         u"\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD\uFFFD|"
         u"\uFFFD")},
};

TEST(PathText, EveryPathComesBackByteForByte)
{
    for (const PathCase& c : kPaths) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path path(c.bytes);
        const QString text = runtime::pathToText(path);
        EXPECT_EQ(runtime::textToPath(text).native(), c.bytes);
        EXPECT_EQ(runtime::shownPath(path), c.shown);
        EXPECT_EQ(runtime::messageText("\"" + c.bytes + "\""), "\"" + c.shown + "\"");
    }
}

// Text that names a path as a person writes it is that path in UTF-8: what the save
// dialog gives back for a folder the game never named.
TEST(PathText, ValidTextIsItsUtf8)
{
    const QString typed = QString::fromUtf16(u"/tmp/Zo\u00EB \U0001F0A1/backup.dat");
    EXPECT_EQ(runtime::textToPath(typed).native(), typed.toStdString());
    EXPECT_EQ(runtime::pathToText(typed.toStdString()), typed);
    // A surrogate no path decodes to (a lone high one) becomes U+FFFD, not a stray byte.
    EXPECT_EQ(runtime::textToPath(QString(QChar(0xD800)) + "x").native(), "\uFFFDx");
}

} // namespace
