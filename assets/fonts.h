#pragma once

#include <QString>

namespace assets {

// The family the information windows' forms name for the text their design sets in
// Garamond: EB Garamond whose plain digits are lining figures, so that a caption such as
// "4 Deuces" and the counts beside it have figures of one height. It has one weight;
// bold text is made bold from it, as it is for captions and values alike.
inline const QString kSerifFamily = QStringLiteral("EB Garamond Lining");

// Adds the faces that come with the program to the application's fonts. Call it once,
// after the application object is made and before any window is; false when a face could
// not be added (the forms then fall back to another serif).
bool addFonts();

} // namespace assets
