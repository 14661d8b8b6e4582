#include "runtime/gui/formatting.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

struct PercentCase
{
    double value;
    const char* us;
    const char* german;
};

TEST(FormatPercent, FollowsThePatternWithTheLocalesSeparator)
{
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

TEST(DateToText, DatesFromADamagedFileShowTheirNumber)
{
    EXPECT_EQ(runtime::dateToText(1e300, kUs).toLower(), QStringLiteral("1e+300"));
    EXPECT_EQ(runtime::dateToText(-1e7, kUs), QStringLiteral("-10000000"));
    EXPECT_EQ(runtime::dateToText(2958466.0, kGerman), QStringLiteral("2958466"));
    EXPECT_FALSE(runtime::dateToText(std::numeric_limits<double>::quiet_NaN(), kUs).isEmpty());
    EXPECT_FALSE(runtime::dateToText(-std::numeric_limits<double>::infinity(), kUs).isEmpty());
}

} // namespace
