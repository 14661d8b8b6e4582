/*
 * Checks that shortenedInTheMiddle returns text within most characters unchanged and otherwise
 * keeps its head and tail around one ellipsis. Length is counted in whole characters, so a
 * combining accent stays with its letter and a surrogate pair is never split.
 */
#include "runtime/gui/shortened.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(ShortenedInTheMiddle, KeepsBothEndsAndWholeCharacters)
{
    // U+2026 is a single character and uses up one of the most allowed.
    const QString ellipsis(QChar(0x2026));
    struct Case
    {
        const char* what;
        QString text;
        qsizetype most;
        QString expected;
    };
    const QString accented = QString::fromUtf16(u"e\u0301").repeated(30);
    const QString cards = QString::fromUtf16(u"\U0001F0A1").repeated(30);
    // With most 9 the alphabet keeps 4, the ellipsis and 4, which makes 9. With most 40 the
    // 3003-character page keeps 20 at the head and 19 at the tail, so an odd share goes to the
    // head.
    const Case cases[] = {
        {"short enough", "Alice", 5, "Alice"},
        {"empty", "", 3, ""},
        {"long", "abcdefghijklmnopqrstuvwxyz", 9, "abcd" + ellipsis + "wxyz"},
        {"a pasted page", QString(3000, 'x') + "END", 40,
         QString(20, 'x') + ellipsis + QString(16, 'x') + "END"},
        {"accents stay on their letters", accented, 5,
         QString::fromUtf16(u"e\u0301e\u0301") + ellipsis + QString::fromUtf16(u"e\u0301e\u0301")},
        {"surrogate pairs stay whole", cards, 3,
         QString::fromUtf16(u"\U0001F0A1") + ellipsis + QString::fromUtf16(u"\U0001F0A1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runtime::shortenedInTheMiddle(c.text, c.most), c.expected);
    }
}

} // namespace
