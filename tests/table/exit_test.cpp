// The way out: one save, the information windows closed, the farewell window opened.
#include "tests/table/table_fixture.h"

#include "tests/support/top_level.h"

#include "windows/about_window.h"
#include "windows/farewell_window.h"
#include "windows/instructions_window.h"
#include "windows/rankings_window.h"
#include "windows/statistics_window.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <ostream>
#include <utility>

namespace test_support {
namespace {

using test_support::openWindows;
using test_support::visibleWindows;

// Counts how often a farewell window is put on screen.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<windows::FarewellWindow*>(watched))
            ++shows;
        return false;
    }
};

// Every way out, each with the accounts file writable or not, and with the information
// windows open or not while the program's own event loop runs.
enum class GameClose { Menu, CloseBox, CloseCall };
enum class FarewellClose { ExitButton, CloseBox };

struct ExitCase
{
    const char* what;
    GameClose game;
    FarewellClose farewell;
    bool informationWindowsOpen;
    bool fileWritable;
};

void PrintTo(const ExitCase& c, std::ostream* os)
{
    *os << c.what;
}

constexpr int kTimedOut = 99;

void afterTheNextTurn(std::function<void()> step)
{
    QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
}

class ExitPath : public TableTest, public ::testing::WithParamInterface<ExitCase>
{
protected:
    void TearDown() override
    {
        for (windows::FarewellWindow* w : openWindows<windows::FarewellWindow>())
            delete w;
        TableTest::TearDown();
    }

    // Alice playing, left between the deal and the draw, Bob's record before hers.
    void startMidHand()
    {
        writeAccounts({makeRecord("Bob", 77), makeRecord("Alice", 200)});
        start("Alice");
        random.deal("AS KD TH 2C 7H  3S 4S 5S 6S 8S");
        clickDeal();
    }

    void openInformationWindows()
    {
        for (const char* item : {"mnuVwSts", "Mnuplayin", "MnuRankings", "mnuAbout"})
            child<QAction>(item)->trigger();
    }

    // A folder where the accounts file should be: the save fails.
    void breakAccountsFile()
    {
        std::filesystem::remove(accountsFile());
        std::filesystem::create_directory(accountsFile());
    }

    void closeGameWindow(GameClose way)
    {
        switch (way) {
        case GameClose::Menu:
            child<QAction>("mnuExit")->trigger();
            break;
        case GameClose::CloseBox:
            window->windowHandle()->close(); // the route the window system's close box takes
            break;
        case GameClose::CloseCall:
            window->close();
            break;
        }
    }

    static void closeFarewell(windows::FarewellWindow* farewell, FarewellClose way)
    {
        if (way == FarewellClose::ExitButton)
            QTest::mouseClick(farewell->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        else
            farewell->windowHandle()->close();
    }

    // One save: on a writable file the record as played, else one error message.
    void expectOneSave()
    {
        if (GetParam().fileWritable) {
            EXPECT_TRUE(desktop.messages.isEmpty());
            const players::PlayerRecord saved = recordOnFile(93);
            EXPECT_EQ(saved, session->player());
            EXPECT_EQ(saved.credits, 195) << "the bet is taken";
            EXPECT_EQ(saved.handsPlayed, 0) << "no hand is booked";
        } else {
            ASSERT_EQ(desktop.messages.size(), 1) << "one save, one failure";
            EXPECT_EQ(desktop.messages[0].title, "Error");
        }
    }
};

TEST_P(ExitPath, SavesOnceClosesTheInformationWindowsAndSaysGoodbye)
{
    const ExitCase& c = GetParam();
    startMidHand();
    openInformationWindows();
    ASSERT_EQ(openWindows<windows::StatisticsWindow>().size(), 1);
    QPointer<QWidget> stats = openWindows<windows::StatisticsWindow>().front();
    stats->hide(); // its OK only hides it; the way out still unloads it
    QPointer<QWidget> help = openWindows<windows::InstructionsWindow>().value(0);
    QPointer<QWidget> rankings = openWindows<windows::RankingsWindow>().value(0);
    QPointer<QWidget> about = openWindows<windows::AboutWindow>().value(0);
    ASSERT_TRUE(help && rankings && about);

    if (!c.fileWritable)
        breakAccountsFile();
    ShowCounter counter;
    qApp->installEventFilter(&counter);
    closeGameWindow(c.game);
    qApp->removeEventFilter(&counter);

    expectOneSave();
    EXPECT_FALSE(stats);
    EXPECT_FALSE(help);
    EXPECT_FALSE(rankings);
    EXPECT_FALSE(about);
    EXPECT_FALSE(window->isVisible());
    const QList<windows::FarewellWindow*> farewell = openWindows<windows::FarewellWindow>();
    ASSERT_EQ(farewell.size(), 1);
    EXPECT_TRUE(farewell.front()->isVisible());
    EXPECT_EQ(counter.shows, 1);
}

// The program's own event loop, as main() runs it: closing the game window must leave
// the farewell window as the one window on screen, so that the loop keeps running, and
// closing that must end it. Qt ends the loop on its last window only inside exec(), so
// this runs exec() for real, steered from inside the loop, with a deadline that fails
// the case rather than hang the run.
TEST_P(ExitPath, TheEventLoopEndsWithTheFarewellWindow)
{
    const ExitCase& c = GetParam();
    startMidHand();
    if (c.informationWindowsOpen)
        openInformationWindows();
    if (!c.fileWritable)
        breakAccountsFile();

    ShowCounter counter;
    qApp->installEventFilter(&counter);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(kTimedOut);
    });

    QList<QWidget*> onScreen, farewellOnly;
    qsizetype lastClosedWithTheGameWindow = -1;
    QPointer<windows::FarewellWindow> farewell;
    bool farewellClosed = false;
    QTimer::singleShot(0, [&] {
        closeGameWindow(c.game);
        onScreen = visibleWindows();
        lastClosedWithTheGameWindow = lastClosed.count();
        farewell = openWindows<windows::FarewellWindow>().value(0);
        farewellOnly = {farewell.data()};
        // Two turns of the loop later: the quit that Qt posts when the last window
        // closes has been handled by then, and a loop that has ended runs no further turn.
        afterTheNextTurn([&] {
            afterTheNextTurn([&] {
                if (!farewell)
                    return;
                farewellClosed = true;
                closeFarewell(farewell, c.farewell);
            });
        });
    });
    deadline.start(10'000);
    const int result = QApplication::exec();
    deadline.stop();
    qApp->removeEventFilter(&counter);

    ASSERT_FALSE(timedOut) << "the event loop did not end";
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(farewellClosed) << "the loop ended before the farewell window was closed";
    EXPECT_EQ(onScreen, farewellOnly);
    EXPECT_EQ(lastClosedWithTheGameWindow, 0);
    EXPECT_EQ(lastClosed.count(), 1);
    EXPECT_EQ(counter.shows, 1);
    expectOneSave();
    QTRY_VERIFY(!farewell);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExitPath,
    ::testing::Values(
        ExitCase{"MenuThenExitButton", GameClose::Menu, FarewellClose::ExitButton, true, true},
        ExitCase{"MenuThenCloseBox", GameClose::Menu, FarewellClose::CloseBox, false, false},
        ExitCase{"CloseBoxThenExitButton", GameClose::CloseBox, FarewellClose::ExitButton, false,
                 false},
        ExitCase{"CloseBoxThenCloseBox", GameClose::CloseBox, FarewellClose::CloseBox, true, true},
        ExitCase{"CloseThenExitButton", GameClose::CloseCall, FarewellClose::ExitButton, false,
                 true},
        ExitCase{"CloseThenCloseBox", GameClose::CloseCall, FarewellClose::CloseBox, true, false}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace test_support
