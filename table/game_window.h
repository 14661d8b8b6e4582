#pragma once

#include "game/play_cycle.h"
#include "players/player_session.h"
#include "runtime/gui/single_window.h"

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <memory>

class QCloseEvent;
class QLabel;
class QResizeEvent;

namespace Ui {
class GameWindow;
}
namespace runtime {
class Desktop;
class RandomSource;
class Status;
} // namespace runtime
namespace windows {
class AboutWindow;
class FarewellWindow;
class InstructionsWindow;
class RankingsWindow;
class StatisticsWindow;
} // namespace windows

namespace table {

class CardBox;
class PictureButton;

// The game table: the program's main window. It shows the play cycle and forwards the
// player's clicks to it, runs the player commands and the way out, and opens the other
// windows. Its collaborators come in from outside so that tests can answer the name
// prompt, read the messages, deal known cards and see who is playing.
class GameWindow : public QMainWindow
{
    Q_OBJECT

public:
    GameWindow(players::PlayerSession& session, runtime::Desktop& desktop,
               runtime::RandomSource& random, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Start-up: places the window, asks for the player and loads or creates it. Runs
    // once, before the window is first shown.
    void startGame();

    // The system is ending the game (a signal, the display gone): the player is saved as
    // the way out saves it, once, and nothing is shown, for nobody may be there to answer.
    // Does nothing before there is a player or after the way out has saved.
    void saveForSystemEnd();

    // The client area (below the menu bar) that the window keeps.
    static constexpr QSize kClientSize{646, 512};
    // Where start-up puts the window's outer top-left corner.
    static constexpr QPoint kStartPosition{25, 12};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSize heldSize() const;
    void keepHeldSize();

    // The play cycle: clicks in, the table out.
    void dealOrDraw();
    void toggleHold(int position);
    void holdChanged(int position, bool held);
    void showTable();
    void paintSettlement();
    void showCards();
    void showHolds();
    void showAnnouncements();
    void showCredits();
    void takePictures();

    // Player commands.
    void newPlayer();
    void changePlayer();
    QString askName();
    void showRejoinedPlayer(const players::SessionResult& result);
    void showNewCurrentPlayer();
    void showPlayerName();
    void refuse(const QString& command, const QString& reason);
    void report(const runtime::Status& status);

    // The other windows and the way out.
    void showStatistics();
    void showInstructions();
    void showRankings();
    void showAbout();
    void activateGameWindow();
    void exitGame();

    // The form's controls, bound once under the names the table gives them.
    struct Table
    {
        QLabel* background = nullptr;
        std::array<QLabel*, game::PlayCycle::kPositions> cardBacks{};
        std::array<CardBox*, game::PlayCycle::kPositions> cardBoxes{};
        std::array<PictureButton*, game::PlayCycle::kPositions> holdButtons{};
        PictureButton* dealButton = nullptr;
        QLabel* statusLine = nullptr;
        QLabel* leftPayChart = nullptr;
        QLabel* rightPayChart = nullptr;
        QLabel* credits = nullptr;
        QLabel* playerName = nullptr;
    };

    std::unique_ptr<Ui::GameWindow> ui;
    Table m_table;

    players::PlayerSession& m_session;
    runtime::Desktop& m_desktop;

    game::PlayCycle m_cycle;
    bool m_hasPlayer = false;
    bool m_exiting = false;
    bool m_closing = false;

    runtime::SingleWindow<windows::AboutWindow> m_about;
    runtime::SingleWindow<windows::InstructionsWindow> m_instructions;
    runtime::SingleWindow<windows::RankingsWindow> m_rankings;
    runtime::SingleWindow<windows::StatisticsWindow> m_stats;
    runtime::SingleWindow<windows::FarewellWindow> m_farewell;
};

} // namespace table
