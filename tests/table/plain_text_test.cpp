// Names typed by players, paths and whatever the accounts file holds are shown exactly as
// they stand: no window reads them as markup, and no label cuts a name off.
#include "tests/table/table_fixture.h"

#include "tests/support/top_level.h"

#include "windows/statistics_window.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <utility>

namespace test_support {
namespace {

using PlainText = TableTest;

const QStringList kHostileNames = {QStringLiteral("<img src=/dev/null>"),
                                   QStringLiteral("<b>x</b>"), QStringLiteral("&amp;"),
                                   QStringLiteral("<h1>Big</h1>"), QStringLiteral("Line<br>Break")};

TEST_F(PlainText, NamesShowAsTypedInBothWindowsAndInTheRefusals)
{
    start("Alice");
    for (const QString& name : kHostileNames) {
        SCOPED_TRACE(name.toStdString());
        desktop.inputAnswers.push_back(name);
        child<QAction>("mnuNewPl")->trigger();
        EXPECT_EQ(label("lblpname")->text(), name);
        EXPECT_EQ(label("lblpname")->textFormat(), Qt::PlainText);

        child<QAction>("mnuVwSts")->trigger();
        windows::StatisticsWindow* stats =
            test_support::openWindows<windows::StatisticsWindow>().value(0);
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->findChild<QLabel*>("lblpname0")->text(), name);
        EXPECT_EQ(stats->findChild<QLabel*>("lblpname0")->textFormat(), Qt::PlainText);

        desktop.messages.clear();
        desktop.inputAnswers.push_back(name);
        child<QAction>("mnuNewPl")->trigger();
        desktop.inputAnswers.push_back(name + "?");
        child<QAction>("mnuChanPl")->trigger();
        ASSERT_EQ(desktop.messages.size(), 2);
        EXPECT_TRUE(desktop.messages[0].prompt.contains("\"" + name + "\" Already Exists."));
        EXPECT_TRUE(desktop.messages[1].prompt.contains("\"" + name + "?\" Doesn't Exist."));
    }
}

// Where a label's text lies across it, by the pixels of its text colour inside its frame:
// first and last column, or {-1, -1} when none shows.
std::pair<int, int> textColumns(QLabel* label, QColor textColour)
{
    const QImage shot = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect room = label->contentsRect();
    std::pair<int, int> columns{-1, -1};
    for (int x = room.left(); x <= room.right(); ++x)
        for (int y = room.top(); y <= room.bottom(); ++y)
            if (shot.pixelColor(x, y) == textColour) {
                if (columns.first < 0)
                    columns.first = x;
                columns.second = x;
                break;
            }
    return columns;
}

// The widest names the accounts file can hold show whole in the game window and in the
// statistics window, by one rule; a short name after them is back at its designed size.
TEST_F(PlainText, EveryStorableNameShowsWholeInBothWindows)
{
    const QString widest[] = {QString(30, QLatin1Char('W')), QString(30, QLatin1Char('M')),
                              QString(15, QLatin1Char('W')) + QString(15, QLatin1Char('M'))};
    start(widest[0]);
    for (const QString& name : {widest[0], widest[1], widest[2], QStringLiteral("Carol")}) {
        SCOPED_TRACE(name.toStdString());
        if (name != widest[0]) {
            desktop.inputAnswers.push_back(name);
            child<QAction>("mnuNewPl")->trigger();
        }
        child<QAction>("mnuVwSts")->trigger();
        windows::StatisticsWindow* stats =
            test_support::openWindows<windows::StatisticsWindow>().value(0);
        ASSERT_NE(stats, nullptr);

        struct Shown
        {
            QLabel* label;
            QColor textColour;
        };
        for (const Shown& shown : {Shown{label("lblpname"), QColor(255, 224, 192)},
                                   Shown{stats->findChild<QLabel*>("lblpname0"), Qt::black}}) {
            QLabel* l = shown.label;
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_EQ(l->text(), name);
            const QRect room = l->contentsRect();
            EXPECT_LE(l->fontMetrics().horizontalAdvance(name), room.width());
            const auto [first, last] = textColumns(l, shown.textColour);
            EXPECT_GT(first, room.left()) << "cut off on the left";
            EXPECT_LT(last, room.right()) << "cut off on the right";
            EXPECT_GE(l->font().pointSizeF(), 6.0);
            if (name == "Carol") {
                EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 15.75);
            }
        }
    }
}

// Every label of every window the game opens, so that a label added to a form later
// cannot forget it.
TEST_F(PlainText, EveryLabelOfEveryWindowShowsPlainText)
{
    const auto checkLabels = [] {
        int labels = 0;
        const QList<QWidget*> all = QApplication::allWidgets();
        for (QWidget* widget : all) {
            if (auto* l = qobject_cast<QLabel*>(widget)) {
                ++labels;
                EXPECT_EQ(l->textFormat(), Qt::PlainText)
                    << l->objectName().toStdString() << " in "
                    << l->window()->objectName().toStdString();
            }
        }
        return labels;
    };
    start("Alice");
    for (const char* item : {"Mnuplayin", "MnuRankings", "mnuAbout", "mnuVwSts"})
        child<QAction>(item)->trigger();
    EXPECT_GT(checkLabels(), 60);
    child<QAction>("mnuExit")->trigger(); // the farewell window
    EXPECT_GT(checkLabels(), 0);
}

} // namespace
} // namespace test_support
