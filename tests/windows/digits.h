#pragma once

#include <QChar>
#include <QString>

namespace test_support {

// The decimal digits of a text that are not ASCII, in any script.
inline QString foreignDigits(const QString& text)
{
    QString found;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit && c > 0x7f)
            found += QString::fromUcs4(&c, 1);
    }
    return found;
}

} // namespace test_support
