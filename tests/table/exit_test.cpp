// The way out: one save, the information windows closed, the farewell window opened.
#include "tests/table/table_fixture.h"

#include "windows/frm_about.h"
#include "windows/frm_exit.h"
#include "windows/frm_help.h"
#include "windows/frm_rankings.h"
#include "windows/frm_stats.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <ostream>

namespace table_testing {
namespace {

template <class W> QList<W*> openWindows()
{
    QList<W*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (W* typed = qobject_cast<W*>(w))
            found << typed;
    return found;
}

// Counts how often a farewell window is put on screen.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<windows::FrmExit*>(watched))
            ++shows;
        return false;
    }
};

enum class Way { Menu, CloseBox };

struct ExitCase
{
    const char* what;
    Way way;
    bool fileWritable;
};

void PrintTo(const ExitCase& c, std::ostream* os)
{
    *os << c.what;
}

class ExitPath : public TableTest, public ::testing::WithParamInterface<ExitCase>
{
protected:
    void TearDown() override
    {
        for (windows::FrmExit* w : openWindows<windows::FrmExit>())
            delete w;
        TableTest::TearDown();
    }
};

TEST_P(ExitPath, SavesOnceClosesTheInformationWindowsAndSaysGoodbye)
{
    const ExitCase& c = GetParam();
    writeAccounts({makeRecord("Bob", 77), makeRecord("Alice", 200)});
    start("Alice");
    random.deal("AS KD TH 2C 7H  3S 4S 5S 6S 8S");
    clickDeal(); // left between the deal and the draw

    for (const char* item : {"mnuVwSts", "Mnuplayin", "MnuRankings", "mnuAbout"})
        child<QAction>(item)->trigger();
    ASSERT_EQ(openWindows<windows::FrmStats>().size(), 1);
    QPointer<QWidget> stats = openWindows<windows::FrmStats>().front();
    stats->hide(); // its OK only hides it; the way out still unloads it
    QPointer<QWidget> help = openWindows<windows::FrmHelp>().value(0);
    QPointer<QWidget> rankings = openWindows<windows::FrmRankings>().value(0);
    QPointer<QWidget> about = openWindows<windows::FrmAbout>().value(0);
    ASSERT_TRUE(help && rankings && about);

    if (!c.fileWritable) {
        std::filesystem::remove(accountsFile());
        std::filesystem::create_directory(accountsFile());
    }
    ShowCounter counter;
    qApp->installEventFilter(&counter);
    if (c.way == Way::Menu)
        child<QAction>("mnuExit")->trigger();
    else
        window->windowHandle()->close(); // the route the window system's close box takes
    qApp->removeEventFilter(&counter);

    if (c.fileWritable) {
        EXPECT_TRUE(desktop.messages.isEmpty());
        const players::PlayerRec saved = recordOnFile(93);
        EXPECT_EQ(saved, store->curPlayer);
        EXPECT_EQ(saved.credits, 195) << "the bet is taken";
        EXPECT_EQ(saved.handsPlayed, 0) << "no hand is booked";
    } else {
        ASSERT_EQ(desktop.messages.size(), 1) << "one save, one failure";
        EXPECT_EQ(desktop.messages[0].title, "Error");
    }
    EXPECT_FALSE(stats);
    EXPECT_FALSE(help);
    EXPECT_FALSE(rankings);
    EXPECT_FALSE(about);
    EXPECT_FALSE(window->isVisible());
    const QList<windows::FrmExit*> farewell = openWindows<windows::FrmExit>();
    ASSERT_EQ(farewell.size(), 1);
    EXPECT_TRUE(farewell.front()->isVisible());
    EXPECT_EQ(counter.shows, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitPath,
                         ::testing::Values(ExitCase{"Menu", Way::Menu, true},
                                           ExitCase{"CloseBox", Way::CloseBox, true},
                                           ExitCase{"MenuFailingSave", Way::Menu, false},
                                           ExitCase{"CloseBoxFailingSave", Way::CloseBox, false}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return std::string(info.param.what);
                         });

TEST_F(TableTest, ExitWithNoInformationWindowOpenShowsOnlyTheFarewell)
{
    start("Alice");
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    window->windowHandle()->close();
    EXPECT_EQ(lastClosed.count(), 0) << "the farewell window keeps the program running";
    const QList<windows::FrmExit*> farewell = openWindows<windows::FrmExit>();
    ASSERT_EQ(farewell.size(), 1);
    QList<QWidget*> visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visible << w;
    EXPECT_EQ(visible, QList<QWidget*>{farewell.front()});
    EXPECT_EQ(recordOnFile(1), store->curPlayer);

    QPointer<QWidget> last = farewell.front();
    last->close();
    QTRY_VERIFY(!last);
}

} // namespace
} // namespace table_testing
