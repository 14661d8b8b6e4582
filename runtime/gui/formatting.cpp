#include "runtime/gui/formatting.h"

#include <QDate>
#include <QTime>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace runtime {

namespace {

// The dates the accounts file can hold sensibly: 1 January 100 to 31 December 9999.
// Before 30 December 1899 a time of day lies below its whole day, so the first day
// runs down to (but not onto) the whole number before it.
constexpr double kDayBeforeFirst = -657435.0;
constexpr double kLastDayEnd = 2958466.0;
constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

// Qt builds a QDate from a std::chrono date only with a newer standard library.
QDate toQDate(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                 static_cast<int>(unsigned{date.day()}));
}

// Rewrites the unquoted runs of one pattern letter in a Qt date/time format.
template <class Rewrite> QString rewriteRuns(const QString& format, QChar letter, Rewrite rewrite)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        if (quoted || c != letter) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < format.size() && format.at(i + run) == letter)
            ++run;
        out += rewrite(run);
        i += run;
    }
    return out;
}

// The short date with the full year: a two-digit year cannot tell an account made in
// 1925 from one made in 2025.
QString shortDateFormat(const QLocale& locale)
{
    return rewriteRuns(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('y'),
                       [](qsizetype run) { return QString(run == 2 ? 4 : run, QLatin1Char('y')); });
}

// The long time (with seconds) without the time zone: the stored dates are local wall
// time and carry no zone. Some locales set the zone apart ("H:mm:ss (t)", "h:mm:ss AP, t"):
// the brackets and the comma go with it.
QString longTimeFormat(const QLocale& locale)
{
    QString format = rewriteRuns(locale.timeFormat(QLocale::LongFormat), QLatin1Char('t'),
                                 [](qsizetype) { return QString(); });
    format.remove(QLatin1String("()")).remove(QLatin1String("[]"));
    format = format.simplified();
    while (format.endsWith(QLatin1Char(',')))
        format = format.chopped(1).trimmed();
    return format;
}

// Every figure in the game is written in ASCII digits: the counts and percentages are,
// and the fixed ".000" cannot be anything else, so a date in another locale's digits
// would be the odd one out in its window.
QString withAsciiDigits(const QString& text)
{
    std::u32string codePoints;
    for (const char32_t c : text.toUcs4()) {
        codePoints += QChar::category(c) == QChar::Number_DecimalDigit
                          ? static_cast<char32_t>(U'0' + QChar::digitValue(c))
                          : c;
    }
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

// A number only a damaged record holds: ASCII digits and "-" like every other figure, the
// locale's decimal separator like the percentages.
QString rawNumber(double value, const QLocale& locale)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

} // namespace

QString formatPercent(double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return rawNumber(value, locale);

    // Fixed notation with three decimals does the rounding; the digits stay ASCII
    // and ungrouped, only the separator follows the locale.
    QString digits = QString::number(value, 'f', 3);
    bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);

    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = digits.left(point);
    QString fraction = digits.mid(point + 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (whole == QLatin1String("0"))
        whole.clear();
    if (whole.isEmpty() && fraction.isEmpty())
        negative = false; // nothing is left to carry a sign

    return (negative ? QStringLiteral("-") : QString()) + whole + locale.decimalPoint() + fraction;
}

QString dateToText(OleDate date, const QLocale& locale)
{
    if (!std::isfinite(date) || date <= kDayBeforeFirst || date >= kLastDayEnd)
        return rawNumber(date, locale);

    // The whole part is the day and the fraction the time of day, on both sides of
    // 30 December 1899: -1.25 is 29 December 1899 at 6 o'clock.
    const double wholeDays = std::trunc(date);
    std::int64_t days = static_cast<std::int64_t>(wholeDays);
    std::int64_t seconds = std::llround(std::fabs(date - wholeDays) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        ++days;
    }

    QDate day = toQDate(kDayZero).addDays(days);
    const QDate lastDay(9999, 12, 31);
    if (day > lastDay) {
        // The last half second of the range keeps its day rather than open the year 10000.
        day = lastDay;
        seconds = kSecondsPerDay - 1;
    }
    QString text = locale.toString(day, shortDateFormat(locale));
    if (seconds != 0) {
        const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
        text += QLatin1Char(' ') + locale.toString(time, longTimeFormat(locale));
    }
    text = withAsciiDigits(text);

    // A locale written from right to left reads its dates that way, the day on the
    // right, also in a line that runs from left to right. ASCII digits have no direction
    // of their own: without the isolate the date would read from left to right, or come
    // apart around the right-to-left marks of the Arabic forms.
    if (locale.textDirection() == Qt::RightToLeft)
        text = QChar(kRightToLeftIsolate) + text + QChar(kPopDirectionalIsolate);
    return text;
}

} // namespace runtime
