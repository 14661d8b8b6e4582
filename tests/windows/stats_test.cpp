#include "windows/statistics_window.h"

#include "cards/hand_classes.h"
#include "players/player_record.h"
#include "runtime/gui/formatting.h"
#include "runtime/gui/single_window.h"
#include "runtime/text.h"
#include "tests/windows/digits.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using test_support::foreignDigits;

using cards::HandClass;

// The value labels' numbers (lblval0..lblval28) by the row they stand in; the design
// numbers them in another order than the rows, and 2 has no row.
constexpr int kDateCreated = 0;
constexpr int kCredits = 1;
constexpr int kHandsPlayed = 3;
constexpr int kHandsWon = 4;
constexpr int kLastRoyalFlush = 15;
constexpr int kLastDeucesRoyal = 16;
constexpr int kLastFourDeuces = 17;
constexpr int kWinPercentage = 18;
constexpr int countOf(HandClass c)
{
    return 4 + static_cast<int>(c);
}
constexpr int percentageOf(HandClass c)
{
    return 18 + static_cast<int>(c);
}
constexpr int kFirstCount = countOf(HandClass::RoyalFlush);
constexpr int kLastCount = countOf(HandClass::ThreeOfAKind);
constexpr int kLastPercent = percentageOf(HandClass::ThreeOfAKind);

class StatsWindow : public ::testing::Test
{
protected:
    StatsWindow()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        rec.playerName = players::toNameField("Ann");
        rec.dateCreated = 45000.25;
        rec.credits = 200;
    }
    ~StatsWindow() override
    {
        QLocale::setDefault(m_savedLocale);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void fill() { form.show().fill(rec); }

    QString text(const QString& name) const
    {
        auto* label = form.get()->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    QString value(int index) const { return text(QStringLiteral("lblval%1").arg(index)); }

    QLocale m_savedLocale;
    players::PlayerRecord rec;
    int activations = 0;
    runtime::SingleWindow<windows::StatisticsWindow> form{
        [this] { return new windows::StatisticsWindow([this] { ++activations; }); }};
};

TEST_F(StatsWindow, NewPlayerShowsZerosAndNeverWon)
{
    fill();

    EXPECT_EQ(text("lblpname0"), "Ann");
    EXPECT_EQ(value(kDateCreated), "3/15/2023 6:00:00 AM");
    EXPECT_EQ(value(kCredits), "200");
    EXPECT_EQ(value(kHandsPlayed), "0");
    EXPECT_EQ(value(kHandsWon), "0");
    for (int i = kFirstCount; i <= kLastCount; ++i)
        EXPECT_EQ(value(i), "0") << i;
    for (int i = kLastRoyalFlush; i <= kLastFourDeuces; ++i)
        EXPECT_EQ(value(i), "Never Won") << i;
    for (int i = kWinPercentage; i <= kLastPercent; ++i)
        EXPECT_EQ(value(i), ".000") << i;
}

// The shares are the statistics rule's (tests/game); the window writes each as the
// fixed-point text of its row, with ".000" for none.
TEST_F(StatsWindow, PercentagesShowAsFixedPointText)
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
        rec.handsWon = c.won;
        rec.handsPlayed = c.played;
        rec.flushes = c.flushes;
        fill();
        EXPECT_EQ(value(kWinPercentage), c.overall) << c.won << "/" << c.played;
        EXPECT_EQ(value(percentageOf(HandClass::Flush)), c.flushRow) << c.won << "/" << c.played;
        EXPECT_EQ(value(countOf(HandClass::Flush)), QString::number(c.flushes));
    }
}

TEST_F(StatsWindow, EachClassCountAndPercentageHasItsOwnRow)
{
    rec.handsPlayed = 100;
    rec.handsWon = 55;
    std::int16_t* counts[] = {&rec.royalFlushes, &rec.fourDeuces,      &rec.deucesRoyals,
                              &rec.fiveOfAKinds, &rec.straightFlushes, &rec.fourOfAKinds,
                              &rec.fullHouses,   &rec.flushes,         &rec.straights,
                              &rec.threeOfAKinds};
    for (int c = 1; c <= 10; ++c)
        *counts[c - 1] = static_cast<std::int16_t>(c);
    fill();
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(value(countOf(HandClass(c))), QString::number(c)) << c;
        EXPECT_EQ(value(percentageOf(HandClass(c))), QString::number(c) + ".") << c;
    }
    EXPECT_EQ(value(kWinPercentage), "55.");
}

TEST_F(StatsWindow, CommaLocaleWritesItsSeparatorButKeepsTheFixedZero)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    rec.handsPlayed = 8;
    rec.handsWon = 1;
    rec.straights = 1;
    fill();
    EXPECT_EQ(value(kWinPercentage), "12,5");
    EXPECT_EQ(value(percentageOf(HandClass::Straight)), "12,5");
    EXPECT_EQ(value(percentageOf(HandClass::Flush)), ".000");
    EXPECT_EQ(value(kDateCreated), "15.03.2023 06:00:00");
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
    rec.credits = -35;
    rec.handsPlayed = 8;
    rec.handsWon = 4;
    rec.flushes = 1;
    rec.straights = 2;
    rec.lastRoyalFlush = 45001.5;
    for (const Case& c : cases) {
        const std::string name =
            c.locale.name().toStdString() + (c.desktop == Qt::RightToLeft ? " right to left" : "");
        QLocale::setDefault(c.locale);
        QApplication::setLayoutDirection(c.desktop);
        fill();
        EXPECT_EQ(value(kWinPercentage), c.overall) << name;
        EXPECT_EQ(value(percentageOf(HandClass::Flush)), c.flushes) << name;
        EXPECT_EQ(value(percentageOf(HandClass::RoyalFlush)), ".000") << name;
        for (int i = 0; i <= kLastPercent; ++i) {
            auto* label = form.get()->findChild<QLabel*>(QStringLiteral("lblval%1").arg(i));
            if (i == 2)
                continue; // no row
            EXPECT_EQ(foreignDigits(label->text()), QString()) << name << " lblval" << i;
            const QString visual = i == kDateCreated      ? c.created
                                   : i == kLastRoyalFlush ? c.lastRoyalFlush
                                                          : label->text();
            EXPECT_TRUE(drawnInOrder(label, visual))
                << name << " lblval" << i << " shows " << label->text().toStdString();
        }
    }
}

TEST_F(StatsWindow, NameIsTrimmedAndNegativeBalanceKeepsItsSign)
{
    rec.playerName = players::toNameField("   Bob Smith");
    rec.credits = -35;
    fill();
    EXPECT_EQ(text("lblpname0"), "Bob Smith");
    EXPECT_EQ(value(kCredits), "-35");
}

// Which dates count as never won is the statistics rule's (tests/game); the window shows
// "Never Won" for those and the date as text for the others, each in its own row.
TEST_F(StatsWindow, LastWinsShowAsDatesOrNeverWon)
{
    rec.lastRoyalFlush = 45000.75;
    rec.lastDeucesRoyal = 0.4;
    rec.lastFourDeuces = 45001.25;
    fill();
    EXPECT_EQ(value(kLastRoyalFlush), runtime::dateToText(45000.75));
    EXPECT_EQ(value(kLastDeucesRoyal), "Never Won");
    EXPECT_EQ(value(kLastFourDeuces), runtime::dateToText(45001.25));
}

TEST_F(StatsWindow, DamagedRecordShowsWithoutCrashing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    rec.dateCreated = nan;
    rec.lastRoyalFlush = nan;
    rec.lastDeucesRoyal = std::numeric_limits<double>::infinity();
    rec.lastFourDeuces = -1e300;
    rec.handsPlayed = -3;
    rec.handsWon = 32767;
    rec.playerName = std::string(30, '\xff');
    fill();
    for (int i : {kDateCreated, kLastRoyalFlush, kLastDeucesRoyal, kLastFourDeuces}) {
        EXPECT_FALSE(value(i).isEmpty()) << i;
        EXPECT_NE(value(i), "Never Won") << i;
    }
    EXPECT_FALSE(value(kWinPercentage).isEmpty());
}

TEST_F(StatsWindow, RowsStayBlackOnWhiteUnderADarkDesktopTheme)
{
    // The window is white whatever the desktop's colours; text in a dark theme's light
    // colour would vanish from it.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Window, Qt::black);
    QApplication::setPalette(dark);
    rec.handsPlayed = 8;
    rec.handsWon = 8;
    for (const auto counter : players::kClassCounters)
        rec.*counter = 1;
    fill();
    const QImage shown = form.get()->grab().toImage();
    QApplication::setPalette(saved);

    int rows = 0;
    for (QLabel* label : form.get()->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (!name.startsWith("lblSts") && !name.startsWith("lblval") && name != "lblWinPct")
            continue;
        ++rows;
        const QImage area = shown.copy(label->geometry());
        int darkest = 255, lightest = 0;
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                darkest = std::min(darkest, qGray(area.pixel(x, y)));
                lightest = std::max(lightest, qGray(area.pixel(x, y)));
            }
        }
        EXPECT_LT(darkest, 64) << name.toStdString() << " " << label->text().toStdString();
        EXPECT_GT(lightest, 240) << name.toStdString();
    }
    EXPECT_EQ(rows, 46);
}

TEST_F(StatsWindow, ValuesLineUpOnTheRightWhateverTheirLength)
{
    rec.credits = 5;
    fill();
    auto* credits = form.get()->findChild<QLabel*>("lblval1");
    const int right = credits->geometry().right();
    rec.credits = -32768;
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
    ASSERT_TRUE(form.exists());

    // Opening again brings back the same window with fresh figures.
    rec.credits = 150;
    fill();
    EXPECT_EQ(form.get(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(value(kCredits), "150");
}

TEST_F(StatsWindow, CloseBoxActivatesTheGameWindowAndGoes)
{
    fill();
    form.get()->close();
    EXPECT_EQ(activations, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form.exists());
}

TEST_F(StatsWindow, ClosedWindowIsNeverHandedOutAgain)
{
    // Its deletion waits for the event loop; in between the next opening must make a
    // new window, not show the one about to go.
    fill();
    QPointer<windows::StatisticsWindow> closed = form.get();
    closed->close();
    EXPECT_FALSE(form.exists());
    form.destroy(); // nothing left to destroy
    EXPECT_EQ(activations, 1);

    rec.credits = 150;
    fill();
    EXPECT_NE(form.get(), closed.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closed);
    ASSERT_TRUE(form.exists());
    EXPECT_TRUE(form.get()->isVisible());
    EXPECT_EQ(value(kCredits), "150");
}

TEST(StatsSingleWindow, GoesWithItsOwnerWithoutCallingBack)
{
    // The owner is being destroyed; the window must not call into it on the way out,
    // neither while it exists nor while closed and waiting for its deletion.
    int activations = 0;
    QPointer<windows::StatisticsWindow> loaded, closed;
    {
        runtime::SingleWindow<windows::StatisticsWindow> form(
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

TEST_F(StatsWindow, DestroyingAHiddenWindowStillActivatesTheGameWindow)
{
    fill();
    QTest::mouseClick(form.get()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    form.destroy();
    EXPECT_EQ(activations, 2);
    EXPECT_FALSE(form.exists());
    form.destroy(); // destroying what does not exist does nothing
    EXPECT_EQ(activations, 2);
}

} // namespace
