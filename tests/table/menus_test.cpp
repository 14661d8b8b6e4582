// The menu commands that open the information windows or copy the accounts file.
#include "tests/table/table_fixture.h"

#include "tests/support/top_level.h"

#include "windows/about_window.h"
#include "windows/instructions_window.h"
#include "windows/rankings_window.h"
#include "windows/statistics_window.h"

#include <QAction>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace test_support {
namespace {

using Menus = TableTest;
using test_support::openWindows;

// Triggers the item twice and expects a single visible window of type W, so the second trigger
// does not open another.
template <class W> void openTwice(QAction* item)
{
    item->trigger();
    item->trigger();
    const QList<W*> open = openWindows<W>();
    ASSERT_EQ(open.size(), 1) << item->objectName().toStdString();
    EXPECT_TRUE(open.front()->isVisible()) << item->objectName().toStdString();
}

TEST_F(Menus, EachWindowOpensOnlyOnce)
{
    start("Alice");
    openTwice<windows::InstructionsWindow>(child<QAction>("Mnuplayin"));
    openTwice<windows::RankingsWindow>(child<QAction>("MnuRankings"));
    openTwice<windows::AboutWindow>(child<QAction>("mnuAbout"));
    openTwice<windows::StatisticsWindow>(child<QAction>("mnuVwSts"));
    // The game goes on while they are open.
    playHand("2C 7H 7S 9D KC  3D 4D 5D 6D 8D", {0, 1, 2});
    EXPECT_EQ(credits(), "200");
}

TEST_F(Menus, WindowsGoWithTheGameWindow)
{
    start("Alice");
    for (const char* item : {"Mnuplayin", "MnuRankings", "mnuAbout", "mnuVwSts"})
        child<QAction>(item)->trigger();
    // value(0) yields null when no window of that type is open; each QPointer becomes null once
    // its window is destroyed.
    const QList<QPointer<QWidget>> opened = {openWindows<windows::InstructionsWindow>().value(0),
                                             openWindows<windows::RankingsWindow>().value(0),
                                             openWindows<windows::AboutWindow>().value(0),
                                             openWindows<windows::StatisticsWindow>().value(0)};
    for (const QPointer<QWidget>& w : opened)
        ASSERT_TRUE(w);
    // A hidden window must still go with the game window.
    opened.back()->hide(); // the statistics window after its OK
    // Destroying the game window must take every one of the information windows with it.
    window.reset();
    for (const QPointer<QWidget>& w : std::as_const(opened))
        EXPECT_FALSE(w);
}

TEST_F(Menus, ViewStatisticsFillsFromTheCurrentPlayer)
{
    start("Alice");
    playHand("2C 7H 7S 9D KC  3D 4D 5D 6D 8D", {0, 1, 2});
    // The second deal takes its bet before the statistics are read, so the window shows the
    // balance after that bet.
    random.deal("AS 4D 7C 9H QS  3D 4S 5D 6D 8D");
    clickDeal();
    child<QAction>("mnuVwSts")->trigger();
    windows::StatisticsWindow* stats = openWindows<windows::StatisticsWindow>().value(0);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->findChild<QLabel*>("lblval1")->text(), "195") << "the bet is taken at once";
    EXPECT_EQ(stats->findChild<QLabel*>("lblval18")->text(), "100.");
    stats->close();
}

TEST_F(Menus, BackupCopiesTheAccountsFile)
{
    start("Alice");
    playHand("2C 7H 7S 9D KC  3D 4D 5D 6D 8D", {0, 1, 2});
    const std::filesystem::path copy = accountsFolder() / "copy.dat";
    // This queues the path that the save dialog returns for the copy.
    desktop.saveAnswers.push_back(QString::fromStdString(copy.string()));
    child<QAction>("mnuBackupSt")->trigger();
    // No message means the copy reported no error.
    EXPECT_TRUE(desktop.messages.isEmpty());
    const std::vector<std::byte> original = accountBytes();
    std::ifstream in(copy, std::ios::binary);
    // The extra parentheses stop the first iterator from being read as a function declaration.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Equal sizes let std::equal below walk both buffers without reading past the original.
    ASSERT_EQ(chars.size(), original.size());
    EXPECT_TRUE(std::equal(chars.begin(), chars.end(), original.begin(),
                           [](char c, std::byte b) { return static_cast<std::byte>(c) == b; }));
}

} // namespace
} // namespace test_support
