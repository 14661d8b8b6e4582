// Names typed by players, paths and whatever the accounts file holds are shown exactly as
// they stand: no window reads them as markup.
#include "tests/table/table_fixture.h"

#include "tests/support/top_level.h"

#include "windows/statistics_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace table_testing {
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
            testing_support::openWindows<windows::StatisticsWindow>().value(0);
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
} // namespace table_testing
