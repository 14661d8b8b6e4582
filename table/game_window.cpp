#include "table/game_window.h"

#include "ui_game_window.h"

#include "assets/pictures.h"
#include "cards/card.h"
#include "players/player_record.h"
#include "players/player_store.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/path_text.h"
#include "runtime/gui/plain_text.h"
#include "runtime/status.h"
#include "runtime/text.h"
#include "table/backup.h"
#include "table/card_box.h"
#include "table/name_refusals.h"
#include "table/picture_button.h"
#include "windows/about_window.h"
#include "windows/farewell_window.h"
#include "windows/form_design.h"
#include "windows/instructions_window.h"
#include "windows/rankings_window.h"
#include "windows/statistics_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QRegion>
#include <QResizeEvent>

#include <cstdio>
#include <optional>

namespace table {

namespace {

const QString kNamePrompt = QStringLiteral("Enter Your Name");
const QString kDefaultPlayer = QString::fromUtf8(players::kDefaultPlayer);
const QString kErrorTitle = QStringLiteral("Error");
const QString kNewPlayerFailed = QStringLiteral("New Player Create Failure!");
const QString kChangePlayerFailed = QStringLiteral("Change Player Failed!");

using assets::StatusLine;
using assets::TablePart;
using game::PlayCycle;

// The table is shown whole after every step. A picture that has not changed is left as
// it is: setting it again would paint it again, with everything beneath it, and a card
// box would lose its tint.
void showPicture(QLabel* label, const QPixmap& picture)
{
    if (label->pixmap().cacheKey() != picture.cacheKey())
        label->setPixmap(picture);
}

template <class Control> void showPicture(Control* control, const QPixmap& picture)
{
    if (control->picture().cacheKey() != picture.cacheKey())
        control->setPicture(picture);
}

const QPixmap& face(const cards::Card& card)
{
    return assets::pictures().cardFaces.at(static_cast<std::size_t>(card.suit)).picture(card.value);
}

const QPixmap& statusLine(const PlayCycle& cycle)
{
    const assets::PictureList& lines = assets::pictures().statusLines;
    switch (cycle.prompt()) {
    case PlayCycle::Prompt::PressDeal:
        return lines.picture(StatusLine::PressDeal);
    case PlayCycle::Prompt::HoldAndDraw:
        return lines.picture(StatusLine::HoldAndDraw);
    case PlayCycle::Prompt::Won:
        return lines.picture(assets::statusLineFor(cycle.wonClass()));
    case PlayCycle::Prompt::NotAWinner:
        break;
    }
    return lines.picture(StatusLine::NotAWinner);
}

// Enter and the keypad's Enter press the focused Deal/Draw button, as Enter presses the
// focused command button of the information windows. They go to the button as Space
// does, so a key press is one press: the key going down presses the button, coming up
// clicks it, and the repeats of a key held down do nothing.
class EnterPressesButton final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier,
                        QStringLiteral(" "), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(watched, &space);
        event->setAccepted(space.isAccepted());
        return true;
    }
};

} // namespace

GameWindow::GameWindow(players::PlayerSession& session, runtime::Desktop& desktop,
                       runtime::RandomSource& random, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::GameWindow>()), m_session(session),
      m_desktop(desktop), m_cycle(session, random),
      m_about([this] { return new windows::AboutWindow(m_desktop); }),
      m_instructions([] { return new windows::InstructionsWindow(); }),
      m_rankings([] { return new windows::RankingsWindow(); }),
      m_stats([this] { return new windows::StatisticsWindow([this] { activateGameWindow(); }); }),
      m_farewell([this] { return new windows::FarewellWindow(m_desktop); })
{
    ui->setupUi(this);
    runtime::showLabelsAsPlainText(this);
    // A frame with minimize and close buttons, none to maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    m_table = {
        .background = ui->Image1,
        .cardBacks = {ui->imgHeld0, ui->imgHeld1, ui->imgHeld2, ui->imgHeld3, ui->imgHeld4},
        .cardBoxes = {ui->pHand0, ui->pHand1, ui->pHand2, ui->pHand3, ui->pHand4},
        .holdButtons = {ui->chkHold0, ui->chkHold1, ui->chkHold2, ui->chkHold3, ui->chkHold4},
        .dealButton = ui->cmdDeal,
        .statusLine = ui->ImgCaption,
        .leftPayChart = ui->pchartleft,
        .rightPayChart = ui->pchartright,
        .credits = ui->lblCredits,
        .playerName = ui->lblpname,
    };
    // Equal smallest and largest sizes tell the window manager, before anybody drags the
    // frame, that the window keeps its size: an interactive resize outruns any correction
    // made after the fact, and a correction queued until the drag ends was seen to move
    // the window too.
    setFixedSize(heldSize());

    connect(m_table.dealButton, &QAbstractButton::clicked, this, &GameWindow::dealOrDraw);
    m_table.dealButton->installEventFilter(new EnterPressesButton(m_table.dealButton));
    for (int i = 0; i < PlayCycle::kPositions; ++i) {
        // toggled, not clicked: every change of a HOLD button, the draw clearing it
        // included, runs holdChanged, nested, before the change returns.
        connect(m_table.holdButtons[i], &QAbstractButton::toggled, this,
                [this, i](bool held) { holdChanged(i, held); });
        connect(m_table.cardBoxes[i], &CardBox::clicked, this, [this, i] { toggleHold(i); });
    }
    connect(ui->mnuNewPl, &QAction::triggered, this, &GameWindow::newPlayer);
    connect(ui->mnuChanPl, &QAction::triggered, this, &GameWindow::changePlayer);
    connect(ui->mnuBackupSt, &QAction::triggered, this,
            [this] { backUpAccountsFile(this, m_desktop, m_session.store().accountsFile()); });
    connect(ui->mnuExit, &QAction::triggered, this, &GameWindow::exitGame);
    connect(ui->mnuVwSts, &QAction::triggered, this, &GameWindow::showStatistics);
    connect(ui->Mnuplayin, &QAction::triggered, this, &GameWindow::showInstructions);
    connect(ui->MnuRankings, &QAction::triggered, this, &GameWindow::showRankings);
    connect(ui->mnuAbout, &QAction::triggered, this, &GameWindow::showAbout);
}

GameWindow::~GameWindow()
{
    // Their close handling calls back into this window (the statistics window
    // activates it), so they go while it is still whole.
    m_about.destroy();
    m_instructions.destroy();
    m_rankings.destroy();
    m_stats.destroy();
    m_farewell.destroy();
}

// ---- start-up ------------------------------------------------------------------------

void GameWindow::startGame()
{
    move(kStartPosition);
    showCards();
    showHolds();

    // The game cannot start without a player: a name that is not one line of visible
    // text, or that the accounts file cannot hold, is refused, and the prompt comes again.
    players::SessionResult started;
    for (;;) {
        const QString name = askName();
        started = m_session.start(name.toStdString());
        const std::optional<QString> refusal = refusedName(name, started);
        if (!refusal)
            break;
        m_desktop.messageBox(this, *refusal, kErrorTitle);
    }
    m_hasPlayer = true;
    report(started.status);
    showNewCurrentPlayer();
    takePictures();
    showTable();
    m_table.dealButton->setFocus();
}

// Painting the pictures takes longer than everything else at start-up together, so
// the window takes them once the player has answered the name prompt, before it is
// first shown.
void GameWindow::takePictures()
{
    const assets::Pictures& pictures = assets::pictures();
    setWindowIcon(pictures.windowIcon);
    m_table.background->setPixmap(pictures.background);
    for (QLabel* back : m_table.cardBacks)
        back->setPixmap(pictures.cardBack);
    for (PictureButton* hold : m_table.holdButtons) {
        hold->setPicture(pictures.tableParts.picture(TablePart::HoldUnlit));
        hold->setDisabledPicture(pictures.tableParts.picture(TablePart::HoldDisabled));
    }
}

// ---- the play cycle ------------------------------------------------------------------

void GameWindow::dealOrDraw()
{
    if (m_cycle.phase() == PlayCycle::Phase::WaitingForDeal) {
        m_cycle.deal();
    } else {
        const std::optional<players::SessionResult> saved = m_cycle.draw([this] {
            showTable();
            paintSettlement();
        });
        if (saved) {
            report(saved->status);
            showRejoinedPlayer(*saved);
        }
    }
    showTable();
    m_table.dealButton->setFocus();
}

// A click on a card holds it or lets it go, as its HOLD button does.
void GameWindow::toggleHold(int position)
{
    if (m_cycle.toggleHold(position))
        m_table.holdButtons[position]->setChecked(m_cycle.isHeld(position));
}

void GameWindow::holdChanged(int position, bool held)
{
    m_cycle.setHeld(position, held);
    m_table.holdButtons[position]->setPicture(
        assets::pictures().tableParts.picture(held ? TablePart::HoldLit : TablePart::HoldUnlit));
    // Every change of the hold toggles the tint once; a deal starts untinted and unheld,
    // so the tint is on exactly while the card is held.
    m_table.cardBoxes[position]->toggleTint();
}

void GameWindow::showTable()
{
    showCards();
    showAnnouncements();
    showHolds();
}

// The save that follows waits for the disk, and nothing is painted before control is back
// in the event loop; so the drawn cards, and a win's line, chart row and credits, are
// painted now, in one pass over just the controls that the settlement changes.
void GameWindow::paintSettlement()
{
    QRegion changed;
    for (const CardBox* box : m_table.cardBoxes)
        changed += box->geometry();
    for (const QLabel* label :
         {m_table.statusLine, m_table.leftPayChart, m_table.rightPayChart, m_table.credits})
        changed += label->geometry();
    ui->centralwidget->repaint(changed);
}

void GameWindow::showCards()
{
    for (int i = 0; i < PlayCycle::kPositions; ++i) {
        CardBox* box = m_table.cardBoxes[i];
        box->setVisible(m_cycle.hasCards());
        if (!m_cycle.hasCards())
            continue;
        showPicture(box, face(m_cycle.cardsShown()[static_cast<std::size_t>(i)]));
    }
}

// Clearing a held button runs holdChanged for it, which takes its card's tint away.
void GameWindow::showHolds()
{
    const bool open = m_cycle.phase() == PlayCycle::Phase::WaitingForDraw;
    for (int i = 0; i < PlayCycle::kPositions; ++i) {
        m_table.holdButtons[i]->setChecked(m_cycle.isHeld(i));
        m_table.holdButtons[i]->setEnabled(open);
    }
}

// The status line, the pay charts, the credits and the face of the Deal/Draw button.
void GameWindow::showAnnouncements()
{
    const assets::Pictures& pictures = assets::pictures();
    // The chart that lists the class the hand won with marks its row; the other is plain.
    const cards::HandClass won = m_cycle.wonClass();
    showPicture(m_table.leftPayChart,
                pictures.leftPayCharts.picture(assets::leftChartPicture(won)));
    showPicture(m_table.rightPayChart,
                pictures.rightPayCharts.picture(assets::rightChartPicture(won)));
    showPicture(m_table.statusLine, statusLine(m_cycle));
    showCredits();
    showPicture(m_table.dealButton,
                pictures.tableParts.picture(m_cycle.phase() == PlayCycle::Phase::WaitingForDraw
                                                ? TablePart::DrawButton
                                                : TablePart::DealButton));
}

void GameWindow::showCredits()
{
    m_table.credits->setText(QString::fromStdString(runtime::intToText(m_cycle.shownCredits())));
}

// ---- player commands -----------------------------------------------------------------

void GameWindow::newPlayer()
{
    const QString name = askName();
    const players::SessionResult result = m_session.newPlayer(name.toStdString());
    showRejoinedPlayer(result);
    switch (result.outcome) {
    case players::SessionOutcome::Created:
        showNewCurrentPlayer();
        break;
    case players::SessionOutcome::Exists:
        refuse(kNewPlayerFailed, nameTaken(name));
        break;
    default:
        if (const std::optional<QString> refusal = refusedName(name, result))
            refuse(kNewPlayerFailed, *refusal);
        else
            report(result.status);
        break;
    }
}

void GameWindow::changePlayer()
{
    const QString name = askName();
    const players::SessionResult result = m_session.changePlayer(name.toStdString());
    showRejoinedPlayer(result);
    switch (result.outcome) {
    case players::SessionOutcome::Loaded:
        showNewCurrentPlayer();
        break;
    case players::SessionOutcome::Missing:
        refuse(kChangePlayerFailed, nameUnknown(name));
        break;
    default:
        if (const std::optional<QString> refusal = refusedName(name, result))
            refuse(kChangePlayerFailed, *refusal);
        else
            report(result.status);
        break;
    }
}

QString GameWindow::askName()
{
    // One spelling per name: an accent typed as a mark after its letter is the same
    // name as the accented letter, which is how the accounts file holds it.
    return m_desktop.inputBox(this, kNamePrompt, kNamePrompt, kDefaultPlayer)
        .normalized(QString::NormalizationForm_C);
}

// A save found the account of a player whose start-up read had failed; the record
// shown so far was a stand-in.
void GameWindow::showRejoinedPlayer(const players::SessionResult& result)
{
    if (result.rejoined)
        showNewCurrentPlayer();
}

// Another record became the current player's: the credits label starts its own count
// again from that record.
void GameWindow::showNewCurrentPlayer()
{
    m_cycle.resetShownCredits();
    showCredits();
    showPlayerName();
}

void GameWindow::showPlayerName()
{
    windows::showWhole(m_table.playerName,
                       QString::fromStdString(players::displayName(m_session.player())));
}

// A refusal names the command that failed, then why.
void GameWindow::refuse(const QString& command, const QString& reason)
{
    m_desktop.messageBox(this, command + QStringLiteral("\r\n") + reason, kErrorTitle);
}

void GameWindow::report(const runtime::Status& status)
{
    if (!status)
        m_desktop.messageBox(this, runtime::messageText(status.message()), kErrorTitle);
}

// ---- the window's size ---------------------------------------------------------------

QSize GameWindow::heldSize() const
{
    return kClientSize + QSize(0, menuBar()->heightForWidth(kClientSize.width()));
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    keepHeldSize();
}

// Minimized and maximized windows are left alone; otherwise the window goes back to
// its one size at once, whoever changed it.
void GameWindow::keepHeldSize()
{
    if (windowState() & Qt::WindowMinimized)
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // The menu bar may have grown a line (another font, another screen); the held size
    // follows it.
    const QSize held = heldSize();
    if (minimumSize() != held || maximumSize() != held)
        setFixedSize(held);
    else if (size() != held)
        resize(held);
}

// ---- the other windows ---------------------------------------------------------------

void GameWindow::showStatistics()
{
    m_stats.create().fill(m_session.player());
    m_stats.show();
}

void GameWindow::showInstructions()
{
    m_instructions.show();
}

void GameWindow::showRankings()
{
    m_rankings.show();
}

void GameWindow::showAbout()
{
    m_about.show();
}

void GameWindow::activateGameWindow()
{
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

// ---- the way out ---------------------------------------------------------------------

// Runs once for every closing of the window, whether the menu or the window system
// started it.
void GameWindow::exitGame()
{
    m_exiting = true;
    report(m_session.save().status);
    m_about.destroy();
    m_instructions.destroy();
    m_rankings.destroy();
    m_stats.destroy();
    m_farewell.show();
    if (!m_closing)
        close();
}

void GameWindow::saveForSystemEnd()
{
    if (!m_hasPlayer || m_exiting)
        return;
    m_exiting = true;
    const players::SessionResult saved = m_session.save();
    if (!saved.status)
        std::fprintf(stderr, "%s\n", saved.status.message().c_str());
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    if (!m_exiting)
        exitGame();
    event->accept();
}

} // namespace table
