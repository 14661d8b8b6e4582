/*
 * Registers the bundled serif font; returns false when Qt rejects it.
 */
#include "assets/fonts.h"

#include <QFontDatabase>

namespace assets {

bool addFonts()
{
    return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/serif.otf")) != -1;
}

} // namespace assets
