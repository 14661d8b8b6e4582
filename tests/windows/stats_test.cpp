#include "windows/statistics_window.h"

#include "players/player_rec.h"
#include "players/player_store.h"
#include "runtime/gui/form.h"
#include "runtime/gui/formatting.h"
#include "runtime/text.h"
#include "tests/windows/digits.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using windows_testing::foreignDigits;

// Percentages in the order of their labels lblval18..lblval28.
constexpr int kFirstPercent = 18;
constexpr int kLastPercent = 28;

class StatsWindow : public ::testing::Test
{
protected:
    StatsWindow() : store(std::filesystem::temp_directory_path())
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        store.curPlayer.playerName = runtime::fixed30("Ann");
        store.curPlayer.dateCreated = 45000.25;
        store.curPlayer.credits = 200;
    }
    ~StatsWindow() override
    {
        QLocale::setDefault(m_savedLocale);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void fill() { form.show().fill(store); }

    QString text(const QString& name) const
    {
        auto* label = form.get()->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    QString value(int index) const { return text(QStringLiteral("lblval%1").arg(index)); }

    QLocale m_savedLocale;
    players::PlayerStore store;
    int activations = 0;
    runtime::Form<windows::StatisticsWindow> form{
        [this] { return new windows::StatisticsWindow([this] { ++activations; }); }};
};

TEST_F(StatsWindow, NewPlayerShowsZerosAndNeverWon)
{
    fill();

    EXPECT_EQ(text("lblpname0"), "Ann");
    EXPECT_EQ(value(0), "3/15/2023 6:00:00 AM");
    EXPECT_EQ(value(1), "200");
    EXPECT_EQ(value(3), "0");
    EXPECT_EQ(value(4), "0");
    for (int i = 5; i <= 14; ++i)
        EXPECT_EQ(value(i), "0") << i;
    for (int i = 15; i <= 17; ++i)
        EXPECT_EQ(value(i), "Never Won") << i;
    for (int i = kFirstPercent; i <= kLastPercent; ++i)
        EXPECT_EQ(value(i), ".000") << i;
}

TEST_F(StatsWindow, PercentagesAreSharesOfHandsPlayed)
{
    struct Case
    {
        std::int16_t won, played, flushes;
        const char* overall;
        const char* flushRow;
    };
    const Case cases[] = {
        {1, 3, 0, "33.333", ".000"}, {2, 3, 1, "66.667", "33.333"}, {1, 2, 0, "50.", ".000"},
        {2, 4, 1, "50.", "25."},     {3, 3, 3, "100.", "100."},
    };
    for (const Case& c : cases) {
        store.curPlayer.handsWon = c.won;
        store.curPlayer.handsPlayed = c.played;
        store.curPlayer.flushes = c.flushes;
        fill();
        EXPECT_EQ(value(kFirstPercent), c.overall) << c.won << "/" << c.played;
        EXPECT_EQ(value(26), c.flushRow) << c.won << "/" << c.played;
        EXPECT_EQ(value(12), QString::number(c.flushes));
    }
}

TEST_F(StatsWindow, EachClassCountAndPercentageHasItsOwnRow)
{
    players::PlayerRec& r = store.curPlayer;
    r.handsPlayed = 100;
    r.handsWon = 55;
    std::int16_t* counts[] = {&r.royalFlushes,    &r.fourDeuces,   &r.deucesRoyals, &r.fiveOfAKinds,
                              &r.straightFlushes, &r.fourOfAKinds, &r.fullHouses,   &r.flushes,
                              &r.straights,       &r.threeOfAKinds};
    for (int c = 1; c <= 10; ++c)
        *counts[c - 1] = static_cast<std::int16_t>(c);
    fill();
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(value(4 + c), QString::number(c)) << c;
        EXPECT_EQ(value(18 + c), QString::number(c) + ".") << c;
    }
    EXPECT_EQ(value(18), "55.");
}

TEST_F(StatsWindow, CommaLocaleWritesItsSeparatorButKeepsTheFixedZero)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    store.curPlayer.handsPlayed = 8;
    store.curPlayer.handsWon = 1;
    store.curPlayer.straights = 1;
    fill();
    EXPECT_EQ(value(18), "12,5");
    EXPECT_EQ(value(27), "12,5");
    EXPECT_EQ(value(26), ".000");
    EXPECT_EQ(value(0), "15.03.2023 06:00:00");
}

// Whether a label draws its text in the order of `visual`, read from left to right. The
// label is drawn as it is and again with `visual` laid out strictly from left to right,
// in a left-to-right isolate with a left-to-right mark after every character that would
// otherwise turn the line around; the two drawings must be the same. Kerning is off for
// both, as it would tell apart pairs that only meet in one of them.
bool drawnInOrder(QLabel* label, const QString& visual)
{
    QString inOrder(QChar(0x2066));
    for (const QChar c : visual) {
        inOrder += c;
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL ||
            c.direction() == QChar::DirAN)
            inOrder += QChar(0x200E);
    }
    inOrder += QChar(0x2069);

    const QString text = label->text();
    const QFont font = label->font();
    QFont unkerned = font;
    unkerned.setKerning(false);
    label->setFont(unkerned);
    const QImage shown = label->grab().toImage();
    label->setText(inOrder);
    const QImage expected = label->grab().toImage();
    label->setText(text);
    label->setFont(font);
    return shown == expected;
}

TEST_F(StatsWindow, EveryValueInOneDigitStyleAndItsReadingOrder)
{
    // The figures are in ASCII digits in every locale, as the fixed ".000" is; the
    // locale gives the decimal separator and the date form. Numbers read from left to
    // right, the decimal separator after the digits; a right-to-left locale's date
    // reads from right to left, its day on the right.
    struct Case
    {
        QLocale locale;
        Qt::LayoutDirection desktop;
        QString created, lastRoyalFlush; // as seen, from left to right
        QString overall, flushes;
    };
    const Case cases[] = {
        {QLocale(QLocale::Arabic, QLocale::Egypt), Qt::LeftToRight,
         QStringLiteral("\u0635 6:00:00 2023/3/15"), QStringLiteral("\u0645 12:00:00 2023/3/16"),
         QStringLiteral("50\u066B"), QStringLiteral("12\u066B5")},
        {QLocale(QLocale::Arabic, QLocale::Egypt), Qt::RightToLeft,
         QStringLiteral("\u0635 6:00:00 2023/3/15"), QStringLiteral("\u0645 12:00:00 2023/3/16"),
         QStringLiteral("50\u066B"), QStringLiteral("12\u066B5")},
        {QLocale(QLocale::Persian, QLocale::Iran), Qt::LeftToRight,
         QStringLiteral("6:00:00 2023/3/15"), QStringLiteral("12:00:00 2023/3/16"),
         QStringLiteral("50\u066B"), QStringLiteral("12\u066B5")},
        {QLocale(QLocale::German, QLocale::Germany), Qt::LeftToRight,
         QStringLiteral("15.03.2023 06:00:00"), QStringLiteral("16.03.2023 12:00:00"),
         QStringLiteral("50,"), QStringLiteral("12,5")},
        {QLocale(QLocale::English, QLocale::UnitedStates), Qt::LeftToRight,
         QStringLiteral("3/15/2023 6:00:00 AM"), QStringLiteral("3/16/2023 12:00:00 PM"),
         QStringLiteral("50."), QStringLiteral("12.5")},
    };
    players::PlayerRec& r = store.curPlayer;
    r.credits = -35;
    r.handsPlayed = 8;
    r.handsWon = 4;
    r.flushes = 1;
    r.straights = 2;
    r.lastRoyalFlush = 45001.5;
    for (const Case& c : cases) {
        const std::string name =
            c.locale.name().toStdString() + (c.desktop == Qt::RightToLeft ? " right to left" : "");
        QLocale::setDefault(c.locale);
        QApplication::setLayoutDirection(c.desktop);
        fill();
        EXPECT_EQ(value(18), c.overall) << name;
        EXPECT_EQ(value(26), c.flushes) << name;
        EXPECT_EQ(value(19), ".000") << name;
        for (int i = 0; i <= 28; ++i) {
            auto* label = form.get()->findChild<QLabel*>(QStringLiteral("lblval%1").arg(i));
            if (i == 2)
                continue; // no row
            EXPECT_EQ(foreignDigits(label->text()), QString()) << name << " lblval" << i;
            const QString visual = i == 0 ? c.created : i == 15 ? c.lastRoyalFlush : label->text();
            EXPECT_TRUE(drawnInOrder(label, visual))
                << name << " lblval" << i << " shows " << label->text().toStdString();
        }
    }
}

TEST_F(StatsWindow, NameIsTrimmedAndNegativeBalanceKeepsItsSign)
{
    store.curPlayer.playerName = runtime::fixed30("   Bob Smith");
    store.curPlayer.credits = -35;
    fill();
    EXPECT_EQ(text("lblpname0"), "Bob Smith");
    EXPECT_EQ(value(1), "-35");
}

TEST_F(StatsWindow, LastWinDatesRoundToNeverWonOnlyAtZeroDays)
{
    struct Case
    {
        double date;
        bool never;
    };
    const Case cases[] = {{0.0, true},  {0.4, true},  {0.5, true},   {-0.5, true},
                          {0.6, false}, {1.5, false}, {-0.6, false}, {45000.75, false}};
    for (const Case& c : cases) {
        store.curPlayer.lastRoyalFlush = c.date;
        store.curPlayer.lastDeucesRoyal = 0;
        store.curPlayer.lastFourDeuces = c.date;
        fill();
        const QString expected =
            c.never ? QStringLiteral("Never Won") : runtime::dateToText(c.date);
        EXPECT_EQ(value(15), expected) << c.date;
        EXPECT_EQ(value(16), "Never Won") << c.date;
        EXPECT_EQ(value(17), expected) << c.date;
    }
}

TEST_F(StatsWindow, DamagedRecordShowsWithoutCrashing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    store.curPlayer.dateCreated = nan;
    store.curPlayer.lastRoyalFlush = nan;
    store.curPlayer.lastDeucesRoyal = std::numeric_limits<double>::infinity();
    store.curPlayer.lastFourDeuces = -1e300;
    store.curPlayer.handsPlayed = -3;
    store.curPlayer.handsWon = 32767;
    store.curPlayer.playerName = std::string(30, '\xff');
    fill();
    for (int i : {0, 15, 16, 17}) {
        EXPECT_FALSE(value(i).isEmpty()) << i;
        EXPECT_NE(value(i), "Never Won") << i;
    }
    EXPECT_FALSE(value(18).isEmpty());
}

TEST_F(StatsWindow, ValuesLineUpOnTheRightWhateverTheirLength)
{
    store.curPlayer.credits = 5;
    fill();
    auto* credits = form.get()->findChild<QLabel*>("lblval1");
    const int right = credits->geometry().right();
    store.curPlayer.credits = -32768;
    fill();
    EXPECT_EQ(credits->geometry().right(), right);
    EXPECT_GE(credits->width(), credits->sizeHint().width());
}

TEST_F(StatsWindow, OkHidesAndActivatesTheGameWindowButKeepsTheWindow)
{
    fill();
    windows::StatisticsWindow* window = form.get();
    QTest::mouseClick(window->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(activations, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form.isLoaded());

    // Opening again brings back the same window with fresh figures.
    store.curPlayer.credits = 150;
    fill();
    EXPECT_EQ(form.get(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(value(1), "150");
}

TEST_F(StatsWindow, CloseBoxActivatesTheGameWindowAndUnloads)
{
    fill();
    form.get()->close();
    EXPECT_EQ(activations, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(StatsWindow, ClosedWindowIsNeverHandedOutAgain)
{
    // Its deletion waits for the event loop; in between the next opening must make a
    // new window, not show the one about to go.
    fill();
    QPointer<windows::StatisticsWindow> closed = form.get();
    closed->close();
    EXPECT_FALSE(form.isLoaded());
    form.unload(); // nothing left to unload
    EXPECT_EQ(activations, 1);

    store.curPlayer.credits = 150;
    fill();
    EXPECT_NE(form.get(), closed.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closed);
    ASSERT_TRUE(form.isLoaded());
    EXPECT_TRUE(form.get()->isVisible());
    EXPECT_EQ(value(1), "150");
}

TEST(StatsForm, GoesWithItsOwnerWithoutCallingBack)
{
    // The owner is being destroyed; the window must not call into it on the way out,
    // neither while loaded nor while closed and waiting for its deletion.
    int activations = 0;
    QPointer<windows::StatisticsWindow> loaded, closed;
    {
        runtime::Form<windows::StatisticsWindow> form(
            [&] { return new windows::StatisticsWindow([&] { ++activations; }); });
        closed = &form.show();
        closed->close();
        loaded = &form.show();
        ASSERT_NE(loaded, closed);
        activations = 0;
    }
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(closed);
    EXPECT_EQ(activations, 0);
}

TEST_F(StatsWindow, UnloadingAHiddenWindowStillActivatesTheGameWindow)
{
    fill();
    QTest::mouseClick(form.get()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    form.unload();
    EXPECT_EQ(activations, 2);
    EXPECT_FALSE(form.isLoaded());
    form.unload(); // unloading what is not loaded does nothing
    EXPECT_EQ(activations, 2);
}

} // namespace
