/*
 * Shortens text by grapheme count, keeping its head and tail around an ellipsis.
 */
#include "runtime/gui/shortened.h"

#include <QChar>
#include <QList>
#include <QTextBoundaryFinder>

namespace runtime {

QString shortenedInTheMiddle(const QString& text, qsizetype most)
{
    // Cut only between characters, never inside a letter's accents or a surrogate pair.
    QList<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0 && at < text.size(); at = finder.toNextBoundary())
        bounds << at;
    // With the end added, bounds[k] is where character k starts, for k from 0 to characters.
    bounds << text.size();
    const qsizetype characters = bounds.size() - 1;
    if (characters <= most)
        return text;
    // For most 6, kept is 5, head 3 and tail 2, so "abcdefgh" gives "abc…gh"; a most of 1 or less
    // leaves only the ellipsis.
    const qsizetype kept = most > 1 ? most - 1 : 0;
    const qsizetype head = (kept + 1) / 2;
    const qsizetype tail = kept - head;
    return text.left(bounds[head]) + QChar(0x2026) + text.mid(bounds[characters - tail]);
}

} // namespace runtime
