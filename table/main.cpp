#include "program.h"

#include "assets/fonts.h"
#include "game/credits.h"
#include "players/player_session.h"
#include "players/player_store.h"
#include "runtime/files.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/path_text.h"
#include "runtime/gui/termination_signals.h"
#include "runtime/random.h"
#include "table/game_window.h"

#include <QApplication>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Qt ends the program with exit() from its event loop when the connection to the display
// breaks. The player is saved on the way out, as closing the game saves it: exit() leaves
// main's frame, and so the game window and everything it uses, standing.
table::GameWindow* g_gameToSave = nullptr;

void saveGameOnExit()
{
    if (g_gameToSave)
        g_gameToSave->saveForSystemEnd();
}

class SaveOnExit
{
public:
    explicit SaveOnExit(table::GameWindow& game)
    {
        static const bool registered = std::atexit(saveGameOnExit) == 0;
        if (registered)
            g_gameToSave = &game;
    }
    SaveOnExit(const SaveOnExit&) = delete;
    SaveOnExit& operator=(const SaveOnExit&) = delete;
    // A normal end has run the game's own way out; the window goes after this.
    ~SaveOnExit() { g_gameToSave = nullptr; }
};

QString alreadyRunning(const std::filesystem::path& accounts)
{
    return QString::fromUtf8(program::kName) +
           QStringLiteral(" is already running.\r\n"
                          "Only one game at a time can keep the accounts in \"") +
           runtime::shownPath(accounts) + QStringLiteral("\"; play on in the game that is open.");
}

} // namespace

int main(int argc, char** argv)
{
    // A file size limit (ulimit -f) makes a save fail like a full disk, not end the game.
    runtime::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(program::kName));
    QApplication::setApplicationVersion(QString::fromUtf8(program::kVersion));

    runtime::QtDesktop desktop;
    players::PlayerStore store(runtime::programFolder());

    // A second game on the same accounts file (by whatever path, link or folder) would
    // save its own copy of a player over the first one's; it goes before it has read
    // anything. Accounts that cannot be locked at all (a file system without locks)
    // still get their game.
    std::string unguarded;
    switch (store.claim(unguarded)) {
    case runtime::KeptFile::Claim::HeldByOther:
        desktop.messageBox(nullptr, alreadyRunning(store.accountsPath()),
                           QApplication::applicationName());
        return EXIT_FAILURE;
    case runtime::KeptFile::Claim::Unlockable:
        std::fprintf(stderr, "Playing without a guard against a second game: %s\n",
                     unguarded.c_str());
        break;
    case runtime::KeptFile::Claim::Held:
        break;
    }

    // Without its own serif the game still plays; the windows' figures are then those
    // of whatever serif stands in.
    if (!assets::addFonts())
        std::fprintf(stderr, "The windows' serif could not be added; another stands in.\n");

    runtime::ClockRandom random;
    players::PlayerSession session(store, game::kStartCredits);
    table::GameWindow window(session, desktop, random);

    // The system's requests to end the game save the player as the way out does, and
    // end it at once, whatever window is waiting for an answer.
    runtime::TerminationSignals requests({SIGTERM, SIGHUP, SIGINT});
    QObject::connect(&requests, &runtime::TerminationSignals::received, &window,
                     [&window](int signalNumber) {
                         window.saveForSystemEnd();
                         runtime::TerminationSignals::endBy(signalNumber);
                     });
    const SaveOnExit saveOnExit(window);

    window.startGame();
    window.show();
    // The program ends when its last window, the farewell window, closes.
    return QApplication::exec();
}
