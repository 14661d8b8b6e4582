#include "runtime/gui/formatting.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <cstdint>

namespace runtime {

namespace {

// The dates the accounts file can hold sensibly: 1 January 100 to 31 December 9999.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDayEnd = 2958466.0;
constexpr std::int64_t kSecondsPerDay = 86400;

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
// time and carry no zone.
QString longTimeFormat(const QLocale& locale)
{
    const QString format = rewriteRuns(locale.timeFormat(QLocale::LongFormat), QLatin1Char('t'),
                                       [](qsizetype) { return QString(); });
    return format.simplified();
}

QString rawNumber(double value, QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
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
    if (!std::isfinite(date) || date < kFirstDay || date >= kLastDayEnd)
        return rawNumber(date, locale);

    // The whole part counts days; the fraction is the time of day even before 1900,
    // where -1.25 is 29 December 1899 at 6 o'clock.
    const double wholeDays = std::trunc(date);
    std::int64_t days = static_cast<std::int64_t>(wholeDays);
    std::int64_t seconds = std::llround(std::fabs(date - wholeDays) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        ++days;
    }

    const QDate day = QDate(1899, 12, 30).addDays(days);
    if (!day.isValid())
        return rawNumber(date, locale);
    QString text = locale.toString(day, shortDateFormat(locale));
    if (seconds != 0) {
        const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
        text += QLatin1Char(' ') + locale.toString(time, longTimeFormat(locale));
    }
    return text;
}

} // namespace runtime
