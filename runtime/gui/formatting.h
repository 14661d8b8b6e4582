#pragma once

#include "runtime/oledate.h"

#include <QLocale>
#include <QString>

namespace runtime {

// The "###.###" pattern: at most three decimals, no digit before the separator below 1,
// no trailing zeros, the locale's decimal separator always written ("50." for 50).
QString formatPercent(double value, const QLocale& locale = QLocale());

// A date in the locale's general date form: date and time, or the date alone when the
// time is midnight. A date that cannot be shown as one comes back as the raw number.
QString dateToText(OleDate date, const QLocale& locale = QLocale());

} // namespace runtime
