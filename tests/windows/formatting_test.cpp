/*
 * Tests runtime::formatPercent and runtime::dateToText, which turn stored numbers into text for a
 * given locale. Fixed US and German locales check the exact forms. Arabic and Persian locales
 * check the right-to-left isolates and that digits stay ASCII, and a sweep over every locale Qt
 * knows checks the same rules broadly. Dates are serial numbers in days, with 0 at 12/30/1899 and
 * the time as the fraction; they are written here as numbers or built by
 * runtime::oleDateFromCivil.
 */
#include "runtime/gui/formatting.h"

#include "runtime/oledate.h"
#include "tests/windows/digits.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace {

using test_support::foreignDigits;

// Locales are built once, by language and territory; US and German differ in decimal separator,
// date order and clock.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEgypt(QLocale::Arabic, QLocale::Egypt);
const QLocale kIran(QLocale::Persian, QLocale::Iran);

struct PercentCase
{
    double value;
    const char* us;
    const char* german;
};

TEST(FormatPercent, FollowsThePatternWithTheLocalesSeparator)
{
    // The expected forms keep at most three decimals and drop trailing zeros. They leave the
    // separator after a whole number and write no zero before it, so 50 gives 50. and 0.5 gives
    // .5. The float casts check that a single-precision value still rounds cleanly: 100/3 becomes
    // 33.333.
    const PercentCase cases[] = {
        {50.0, "50.", "50,"},
        {100.0, "100.", "100,"},
        {12.5, "12.5", "12,5"},
        {static_cast<float>(100.0 / 3.0), "33.333", "33,333"},
        {static_cast<float>(200.0 / 3.0), "66.667", "66,667"},
        {0.5, ".5", ",5"},
        {static_cast<float>(100.0 / 32767.0), ".003", ",003"},
        {1.5625, "1.563", "1,563"}, // an exact half rounds away from zero
        {9.9996, "10.", "10,"},
        {-25.0, "-25.", "-25,"},
        {1234567.0, "1234567.", "1234567,"}, // no grouping
    };
    for (const PercentCase& c : cases) {
        EXPECT_EQ(runtime::formatPercent(c.value, kUs), QString::fromLatin1(c.us)) << c.value;
        EXPECT_EQ(runtime::formatPercent(c.value, kGerman), QString::fromLatin1(c.german))
            << c.value;
    }
}

TEST(FormatPercent, ValuesWithoutDigitsDoNotCrash)
{
    EXPECT_FALSE(runtime::formatPercent(std::numeric_limits<double>::quiet_NaN(), kUs).isEmpty());
    EXPECT_FALSE(runtime::formatPercent(std::numeric_limits<double>::infinity(), kUs).isEmpty());
    // -0.0001 rounds to zero at three places, and the text is the separator alone, with no minus
    // sign.
    EXPECT_EQ(runtime::formatPercent(-0.0001, kUs), QStringLiteral("."));
}

struct DateCase
{
    double date;
    const char* us;
    const char* german;
};

TEST(DateToText, GeneralDateFormWithFullYearAndSeconds)
{
    // The whole part counts days and the fraction is the time of day, so .25 is 6:00 AM. For a
    // negative value the fraction still counts forward from that day's midnight: -1.25 is day -1,
    // 12/29/1899, at 6 AM. 2958465 is the last day, 12/31/9999.
    const DateCase cases[] = {
        {45000.25, "3/15/2023 6:00:00 AM", "15.03.2023 06:00:00"},
        {45000.0, "3/15/2023", "15.03.2023"},      // midnight: the date alone
        {45000.999999, "3/16/2023", "16.03.2023"}, // rounds to the next midnight
        {36526.5 + 1.0 / 86400.0, "1/1/2000 12:00:01 PM", "01.01.2000 12:00:01"},
        {1.0, "12/31/1899", "31.12.1899"},
        {-1.25, "12/29/1899 6:00:00 AM", "29.12.1899 06:00:00"}, // time counts forward
        {2958465.5, "12/31/9999 12:00:00 PM", "31.12.9999 12:00:00"},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(runtime::dateToText(c.date, kUs), QString::fromLatin1(c.us)) << c.date;
        EXPECT_EQ(runtime::dateToText(c.date, kGerman), QString::fromLatin1(c.german)) << c.date;
    }
}

TEST(DateToText, CalendarTimesReadBackAsTheyWereWrittenOverTheWholeRange)
{
    struct Case
    {
        int year, month, day;
        double secondsOfDay;
        const char* us;
        const char* german;
    };
    const Case cases[] = {
        {100, 1, 1, 0, "1/1/0100", "01.01.0100"},
        {100, 1, 1, 86399, "1/1/0100 11:59:59 PM", "01.01.0100 23:59:59"},
        // A microsecond before midnight rounds to the next day, not to the day before.
        {100, 1, 1, 86399.999999, "1/2/0100", "02.01.0100"},
        {1800, 7, 4, 43200, "7/4/1800 12:00:00 PM", "04.07.1800 12:00:00"},
        {1899, 12, 28, 86399.9999, "12/29/1899", "29.12.1899"},
        {1899, 12, 29, 0, "12/29/1899", "29.12.1899"},
        {1899, 12, 29, 6 * 3600, "12/29/1899 6:00:00 AM", "29.12.1899 06:00:00"},
        {1899, 12, 29, 86399, "12/29/1899 11:59:59 PM", "29.12.1899 23:59:59"},
        {1899, 12, 30, 0, "12/30/1899", "30.12.1899"},
        {1899, 12, 30, 86399, "12/30/1899 11:59:59 PM", "30.12.1899 23:59:59"},
        {1899, 12, 30, 86399.9999, "12/31/1899", "31.12.1899"},
        {1899, 12, 31, 6 * 3600, "12/31/1899 6:00:00 AM", "31.12.1899 06:00:00"},
        {2024, 2, 29, 6 * 3600, "2/29/2024 6:00:00 AM", "29.02.2024 06:00:00"},
        {9999, 12, 31, 0, "12/31/9999", "31.12.9999"},
        {9999, 12, 31, 86399, "12/31/9999 11:59:59 PM", "31.12.9999 23:59:59"},
        // The last half second of the range stays in it.
        {9999, 12, 31, 86399.9, "12/31/9999 11:59:59 PM", "31.12.9999 23:59:59"},
    };
    for (const Case& c : cases) {
        // Each row builds the serial date from calendar parts and checks that dateToText reads
        // back the same day and time, including the days around 12/30/1899 where negative dates
        // begin.
        const double date = runtime::oleDateFromCivil(c.year, c.month, c.day, c.secondsOfDay);
        EXPECT_EQ(runtime::dateToText(date, kUs), QString::fromLatin1(c.us))
            << c.year << "-" << c.month << "-" << c.day << " +" << c.secondsOfDay << "s";
        EXPECT_EQ(runtime::dateToText(date, kGerman), QString::fromLatin1(c.german))
            << c.year << "-" << c.month << "-" << c.day << " +" << c.secondsOfDay << "s";
    }
}

TEST(DateToText, LocalesWithOtherDigitsWriteAsciiDigitsInTheirOwnOrder)
{
    // Right-to-left locales get their date as one right-to-left isolate (U+2067 ...
    // U+2069): the Arabic form keeps its right-to-left marks between the parts.
    struct Case
    {
        QLocale locale;
        QString morning, noon;
    };
    const Case cases[] = {
        {kEgypt, QStringLiteral("\u206715\u200F/3\u200F/2023 6:00:00 \u0635\u2069"),
         QStringLiteral("\u206716\u200F/3\u200F/2023 12:00:00 \u0645\u2069")},
        {kIran, QStringLiteral("\u20672023/3/15 6:00:00\u2069"),
         QStringLiteral("\u20672023/3/16 12:00:00\u2069")},
        // Zones set apart by brackets or a comma go without leaving them behind.
        {QLocale(QLocale::Catalan, QLocale::Spain), QStringLiteral("15/3/2023 6:00:00"),
         QStringLiteral("16/3/2023 12:00:00")},
        {QLocale(QLocale::Albanian, QLocale::Albania),
         QStringLiteral("15.3.2023 6:00:00 E PARADITES"),
         QStringLiteral("16.3.2023 12:00:00 E PASDITES")},
        {kUs, QStringLiteral("3/15/2023 6:00:00 AM"), QStringLiteral("3/16/2023 12:00:00 PM")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::dateToText(45000.25, c.locale), c.morning)
            << c.locale.name().toStdString();
        EXPECT_EQ(runtime::dateToText(45001.5, c.locale), c.noon) << c.locale.name().toStdString();
    }
}

TEST(DateToText, EveryLocaleWritesAsciiDigitsAndNoEmptyZoneMarks)
{
    // With every field set to Any, matchingLocales lists all the locales Qt has data for.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        // A normal time, a negative date, the last day in range and a value outside the range,
        // which shows as its number.
        for (const double date : {45000.25, -1.25, 2958465.5, -1e7}) {
            const QString text = runtime::dateToText(date, locale);
            EXPECT_EQ(foreignDigits(text), QString()) << locale.name().toStdString() << " " << date;
            // Empty brackets or a trailing comma would be what remains of a zone part left out of
            // a locale's pattern.
            EXPECT_FALSE(text.contains(QLatin1String("()")) || text.contains(QLatin1String("[]")) ||
                         text.trimmed().endsWith(QLatin1Char(',')))
                << locale.name().toStdString() << " " << text.toStdString();
        }
        EXPECT_EQ(foreignDigits(runtime::formatPercent(12.5, locale)), QString())
            << locale.name().toStdString();
    }
}

TEST(DateToText, DatesFromADamagedFileShowTheirNumber)
{
    // Values outside the date range come out as the plain number, 1e300 in exponent form, so a
    // damaged record still shows what is stored.
    EXPECT_EQ(runtime::dateToText(1e300, kUs).toLower(), QStringLiteral("1e+300"));
    EXPECT_EQ(runtime::dateToText(-1e7, kUs), QStringLiteral("-10000000"));
    EXPECT_EQ(runtime::dateToText(2958466.0, kGerman), QStringLiteral("2958466"));
    EXPECT_FALSE(runtime::dateToText(std::numeric_limits<double>::quiet_NaN(), kUs).isEmpty());
    EXPECT_FALSE(runtime::dateToText(-std::numeric_limits<double>::infinity(), kUs).isEmpty());
    // In ASCII digits with the locale's decimal separator, like the percentages.
    EXPECT_EQ(runtime::dateToText(-1e7, kEgypt), QStringLiteral("-10000000"));
    EXPECT_EQ(runtime::dateToText(-657435.0, kGerman), QStringLiteral("-657435"));
    // 2958466 is the first day past the range, so the value is shown as a number; the half-day
    // fraction follows U+066B, this locale's separator.
    EXPECT_EQ(runtime::dateToText(2958466.5, kEgypt), QStringLiteral("2958466\u066B5"));
}

} // namespace
