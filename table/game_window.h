#pragma once

#include "cards/card.h"
#include "players/player_session.h"
#include "runtime/gui/form.h"

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QCloseEvent;
class QPixmap;
class QResizeEvent;

namespace Ui {
class GameWindow;
}
namespace assets {
struct Pictures;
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

// The game table: the program's main window, the deal and draw cycle, the player
// commands and the way out. Its collaborators come in from outside so that tests can
// answer the name prompt, read the messages and deal known cards.
class GameWindow : public QMainWindow
{
    Q_OBJECT

public:
    GameWindow(players::PlayerStore& store, runtime::Desktop& desktop,
               runtime::RandomSource& random, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Start-up: places the window, asks for the player and loads or creates it. Runs
    // once, before the window is first shown.
    void formLoad();

    // The system is ending the game (a signal, the display gone): the player is saved as
    // the way out saves it, once, and nothing is shown, for nobody may be there to answer.
    // Does nothing before there is a player or after the way out has saved.
    void saveForSystemEnd();

    // The client area (below the menu bar) that the window keeps.
    static constexpr QSize kClientSize{646, 512};
    // Where start-up puts the window's outer top-left corner.
    static constexpr QPoint kStartPosition{25, 12};

    const cards::Hand& hand() const noexcept { return m_hand; }
    const cards::Hand& drawCards() const noexcept { return m_drawCards; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void formResize();
    QSize heldSize() const;

    void cmdDealClick();
    void deal();
    void draw();
    void evaluateHand(cards::Hand& hand);
    void chkHoldClick(int index);
    void pHandClick(int index);

    void mnuNewPlClick();
    void mnuChanPlClick();
    void mnuBackupStClick();
    void mnuExitClick();
    void mnuVwStsClick();
    void mnuplayinClick();
    void mnuRankingsClick();
    void mnuAboutClick();
    void showStats();
    void exitGame();

    QString askName();
    void showRejoinedPlayer(const players::SessionResult& result);
    void refuse(const QString& command, const QString& reason);
    void report(const runtime::Status& status);
    void showCredits();
    void showPlayerName();
    void addToCreditsLabel(std::int32_t change);
    void showDesignPictures();
    const assets::Pictures& pics() const;
    const QPixmap& face(const cards::Card& card) const;
    void activateGameWindow();

    std::unique_ptr<Ui::GameWindow> ui;
    std::array<CardBox*, 5> m_pHand{};
    std::array<PictureButton*, 5> m_chkHold{};

    players::PlayerStore& m_store;
    runtime::Desktop& m_desktop;
    runtime::RandomSource& m_random;

    cards::Hand m_hand{};
    cards::Hand m_drawCards{};
    players::PlayerSession m_session;
    bool m_hasPlayer = false;
    bool m_exiting = false;
    bool m_closing = false;

    runtime::Form<windows::AboutWindow> m_about;
    runtime::Form<windows::InstructionsWindow> m_help;
    runtime::Form<windows::RankingsWindow> m_rankings;
    runtime::Form<windows::StatisticsWindow> m_stats;
    runtime::Form<windows::FarewellWindow> m_farewell;
};

} // namespace table
