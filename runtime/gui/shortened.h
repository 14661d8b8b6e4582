#pragma once

#include <QString>

namespace runtime {

// The text as it stands when it has at most `most` characters (as a reader counts them:
// a letter with its accents is one); else its beginning and its end with an ellipsis
// between them, `most` characters in all. Both ends stay: a name or a path is told from
// others by how it starts and how it ends.
QString shortenedInTheMiddle(const QString& text, qsizetype most);

} // namespace runtime
