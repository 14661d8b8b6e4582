/*
 * Checks the conversion of dates into day counts from 30 December 1899, where the whole part is
 * the day and the fraction is the time of day. Fixed tables of cases feed oleDateFromCivil,
 * dateFromClock and toInt32Rounded, and now() is compared with the system clock. InTimeZone sets
 * TZ for the lifetime of one check and then restores it, so any check that depends on local time
 * must create it before calling the code under test.
 */
#include "runtime/oledate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

TEST(OleDate, CalendarDaysCountFromThirtiethDecember1899)
{
    struct Case
    {
        int year, month, day;
        double seconds;
        double expected;
    };
    // 1970-01-01 gives 25569, the days from the epoch to the start of the Unix clock, which the
    // later clock tests reuse. On 2024-02-29, 43200 seconds adds half a day, giving 45351.5.
    const Case cases[] = {
        {1899, 12, 30, 0, 0.0},        {1899, 12, 31, 0, 1.0},
        {1900, 1, 1, 0, 2.0},          {1900, 3, 1, 0, 61.0}, // 1900 was no leap year
        {1970, 1, 1, 0, 25569.0},      {2000, 1, 1, 0, 36526.0},
        {2024, 2, 29, 43200, 45351.5}, {2024, 3, 1, 6 * 3600, 45352.25},
        {9999, 12, 31, 0, 2958465.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(runtime::oleDateFromCivil(c.year, c.month, c.day, c.seconds), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(OleDate, BeforeTheEpochTheTimeOfDayIsTakenAwayFromTheDay)
{
    struct Case
    {
        int year, month, day;
        double seconds;
        double expected;
    };
    // Below the epoch the fraction counts away from zero: 29 December at 06:00 is day -1 plus a
    // quarter day, giving -1.25 rather than -0.75.
    const Case cases[] = {
        {1899, 12, 29, 0, -1.0},
        {1899, 12, 29, 6 * 3600, -1.25},
        {1899, 12, 29, 18 * 3600, -1.75},
        {1800, 1, 1, 12 * 3600, -36522.5},
        {100, 1, 1, 0, -657434.0},
        {100, 1, 1, 6 * 3600, -657434.25},
        // A time past midnight belongs to the next day, on either side of the epoch.
        {1899, 12, 28, 86400 + 6 * 3600, -1.25},
        {1899, 12, 29, 86400 + 6 * 3600, 0.25},
        {2024, 2, 29, 86400, 45352.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(runtime::oleDateFromCivil(c.year, c.month, c.day, c.seconds), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " +" << c.seconds << "s";
    }
}

// Runs the check with the process's time zone set to `zone`, then puts it back.
class InTimeZone
{
public:
    // Saves any existing TZ so the destructor can put it back; tzset makes the C library read the
    // changed variable.
    explicit InTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InTimeZone()
    {
        if (m_old) {
            setenv("TZ", m_old->c_str(), 1);
        } else {
            // If there was no TZ before the check, the variable is removed rather than left
            // holding the test's zone.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

TEST(OleDate, NowIsTheLocalDateAndTime)
{
    struct Case
    {
        const char* zone;
        double hoursAheadOfUtc;
    };
    // In POSIX TZ strings the sign is inverted: XXX-10 is ten hours ahead of UTC, and YYY+5:30 is
    // five and a half hours behind.
    for (const Case c : {Case{"UTC0", 0}, Case{"XXX-10", 10}, Case{"YYY+5:30", -5.5}}) {
        InTimeZone zone(c.zone);
        // Seconds since 1970 divided by 86400 are UTC days, which are added to 25569, the day
        // count of 1 January 1970.
        const double utcDays = 25569.0 + static_cast<double>(std::time(nullptr)) / 86400.0;
        const double expected = utcDays + c.hoursAheadOfUtc / 24.0;
        // Within five seconds: the two clock reads are not at the same instant.
        EXPECT_NEAR(runtime::now(), expected, 5.0 / 86400.0) << c.zone;
    }
}

TEST(OleDate, ClockReadingsBecomeDatesOverTheWholeRange)
{
    struct Case
    {
        const char* zone;
        std::time_t seconds;
        long nanoseconds;
        double expected;
    };
    // -2209161600 is midnight of 30 December 1899 in UTC. The XXX-10 case shows this: ten hours
    // earlier in UTC is local midnight in a zone ten hours ahead, which is day 0.0.
    const Case cases[] = {
        // The last second of 9999 (a count of nanoseconds since 1970 wraps in 2262).
        {"UTC0", 253402300799, 0, 2958465.0 + 86399.0 / 86400.0},
        {"UTC0", 253402300799, 500000000, 2958465.0 + 86399.5 / 86400.0},
        {"XXX-10", 253402300799 - 10 * 3600, 0, 2958465.0 + 86399.0 / 86400.0},
        {"UTC0", 0, 0, 25569.0},
        // 13 December 1901 20:45:52, the first second of a 32-bit clock.
        {"UTC0", -2147483648, 0, 713.0 + 74752.0 / 86400.0},
        {"YYY+5:30", -2147483648, 0, 713.0 + (74752.0 - 5.5 * 3600.0) / 86400.0},
        // Before 30 December 1899 the time of day counts down from the day.
        {"UTC0", -2209161600 - 86400 + 6 * 3600, 0, -1.25},
        {"XXX-10", -2209161600 - 10 * 3600, 0, 0.0},
        {"UTC0", -59011459200, 0, -657434.0},
        {"UTC0", -59011459200 + 86399, 0, -657434.0 - 86399.0 / 86400.0},
    };
    for (const Case& c : cases) {
        InTimeZone zone(c.zone);
        EXPECT_DOUBLE_EQ(runtime::dateFromClock(c.seconds, c.nanoseconds), c.expected)
            << c.zone << " " << c.seconds;
    }
}

TEST(OleDate, NowCarriesTheTimeOfDayAsTheFraction)
{
    InTimeZone zone("UTC0");
    const double first = runtime::now();
    const double second = runtime::now();
    EXPECT_LE(first, second);
    // A fraction shows the time of day is kept, rather than the count being truncated to whole
    // days.
    EXPECT_NE(first, std::floor(first)) << "practically never exactly midnight";
}

TEST(OleDate, ToInt32RoundsHalvesToTheEvenNeighbour)
{
    struct Case
    {
        double date;
        std::optional<std::int32_t> expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 2147483647.5 rounds to the even 2147483648, one past the int32 range, so it yields no value.
    // -2147483648.5 rounds to the even -2147483648, which fits. NaN and both infinities also yield
    // no value.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {45351.49999, 45351},
        {45351.5, 45352},
        {45352.5, 45352},
        {45351.75, 45352},
        {-3.25, -3},
        {2147483647.4, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.5, -2147483648},
        {-2147483649.0, std::nullopt},
        {1e300, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::toInt32Rounded(c.date), c.expected) << std::to_string(c.date);
    }
}

} // namespace
