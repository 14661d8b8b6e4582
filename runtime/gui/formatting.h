#pragma once

#include "runtime/oledate.h"

#include <QLocale>
#include <QString>

namespace runtime {

// The "###.###" pattern: at most three decimals, no digit before the separator below 1,
// no trailing zeros, the locale's decimal separator always written ("50." for 50).
QString formatPercent(double value, const QLocale& locale = QLocale());

// A date in the locale's general date form: date and time, or the date alone when the
// time is midnight, rounded to the second. Its digits are ASCII like every other figure;
// in a right-to-left locale it is one right-to-left isolate, so it reads in its own
// order wherever it stands. A date outside 1 January 100 to 31 December 9999 (only a
// damaged file holds one) comes back as the raw number.
QString dateToText(OleDate date, const QLocale& locale = QLocale());

} // namespace runtime
