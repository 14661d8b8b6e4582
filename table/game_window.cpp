#include "table/game_window.h"

#include "ui_game_window.h"

#include "assets/pictures.h"
#include "cards/hand_tests.h"
#include "cards/pay_table.h"
#include "players/credits.h"
#include "players/player_rec.h"
#include "players/player_store.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/plain_text.h"
#include "runtime/random.h"
#include "runtime/status.h"
#include "runtime/text.h"
#include "table/backup.h"
#include "table/card_box.h"
#include "table/picture_button.h"
#include "windows/about_window.h"
#include "windows/farewell_window.h"
#include "windows/instructions_window.h"
#include "windows/rankings_window.h"
#include "windows/statistics_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace table {

namespace {

const QString kNamePrompt = QStringLiteral("Enter Your Name");
const QString kDefaultPlayer = QString::fromUtf8(players::kDefaultPlayer);
const QString kErrorTitle = QStringLiteral("Error");
const QString kNewPlayerFailed = QStringLiteral("New Player Create Failure!");
const QString kChangePlayerFailed = QStringLiteral("Change Player Failed!");
const QString kDeal = QStringLiteral("Deal");
const QString kHit = QStringLiteral("Hit");
const char* const kTag = "tag";

using assets::TablePart;
using assets::StatusLine;

// Text written right to left (a Hebrew name) keeps to itself inside an isolate, and
// does not turn the quote marks and commas around it.
QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

// The line that refuses a name the accounts file cannot hold. A character that shows
// nothing by itself (a lone accent would sit on the quote mark) is given by its code.
QString unstorableName(const QString& name, const std::vector<std::string>& characters)
{
    QStringList shown;
    for (const std::string& character : characters) {
        const QString text = QString::fromStdString(character);
        const char32_t code = text.toUcs4().value(0);
        switch (QChar::category(code)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            shown << QStringLiteral("U+%1").arg(QString::number(code, 16).toUpper(), 4,
                                                QLatin1Char('0'));
            break;
        default:
            shown << QLatin1Char('"') + isolated(text) + QLatin1Char('"');
        }
    }
    return QStringLiteral("The Player Named \"") + isolated(name) +
           QStringLiteral("\" Cannot Be Stored: the accounts file cannot hold ") +
           shown.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace

GameWindow::GameWindow(players::PlayerStore& store, runtime::Desktop& desktop,
                       runtime::RandomSource& random, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::GameWindow>()), m_store(store),
      m_desktop(desktop), m_random(random), m_session(store),
      m_about([this] { return new windows::AboutWindow(m_desktop); }),
      m_help([] { return new windows::InstructionsWindow(); }),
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

    m_pHand = {ui->pHand0, ui->pHand1, ui->pHand2, ui->pHand3, ui->pHand4};
    m_chkHold = {ui->chkHold0, ui->chkHold1, ui->chkHold2, ui->chkHold3, ui->chkHold4};
    // Equal smallest and largest sizes tell the window manager, before anybody drags the
    // frame, that the window keeps its size: an interactive resize outruns any correction
    // made after the fact, and a correction queued until the drag ends was seen to move
    // the window too.
    setFixedSize(heldSize());

    connect(ui->cmdDeal, &QAbstractButton::clicked, this, &GameWindow::cmdDealClick);
    for (int i = 0; i < 5; ++i) {
        // toggled, not clicked: clearing a held button from the code must run the same
        // handler, nested, before the assignment returns.
        connect(m_chkHold[i], &QAbstractButton::toggled, this, [this, i] { chkHoldClick(i); });
        connect(m_pHand[i], &CardBox::clicked, this, [this, i] { pHandClick(i); });
    }
    connect(ui->mnuNewPl, &QAction::triggered, this, &GameWindow::mnuNewPlClick);
    connect(ui->mnuChanPl, &QAction::triggered, this, &GameWindow::mnuChanPlClick);
    connect(ui->mnuBackupSt, &QAction::triggered, this, &GameWindow::mnuBackupStClick);
    connect(ui->mnuExit, &QAction::triggered, this, &GameWindow::mnuExitClick);
    connect(ui->mnuVwSts, &QAction::triggered, this, &GameWindow::mnuVwStsClick);
    connect(ui->Mnuplayin, &QAction::triggered, this, &GameWindow::mnuplayinClick);
    connect(ui->MnuRankings, &QAction::triggered, this, &GameWindow::mnuRankingsClick);
    connect(ui->mnuAbout, &QAction::triggered, this, &GameWindow::mnuAboutClick);
}

GameWindow::~GameWindow()
{
    // Their close handling calls back into this window (the statistics window
    // activates it), so they go while it is still whole.
    m_about.unload();
    m_help.unload();
    m_rankings.unload();
    m_stats.unload();
    m_farewell.unload();
}

// ---- start-up and player commands -------------------------------------------------

void GameWindow::formLoad()
{
    move(kStartPosition);
    for (int i = 0; i < 5; ++i) {
        m_pHand[i]->setVisible(false);
        m_chkHold[i]->setEnabled(false);
    }

    // The game cannot start without a player: a name the accounts file cannot hold is
    // refused, and the prompt comes again.
    players::SessionResult started;
    for (;;) {
        const QString name = askName();
        started = m_session.start(name.toStdString());
        if (started.outcome != players::SessionOutcome::Unstorable)
            break;
        m_desktop.messageBox(this, unstorableName(name, started.refusedCharacters), kErrorTitle);
    }
    m_hasPlayer = true;
    report(started.status);
    showCredits();
    showPlayerName();
    showDesignPictures();
    ui->cmdDeal->setFocus();
}

// Painting the pictures takes longer than everything else at start-up together, so
// the window takes them once the player has answered the name prompt, before it is
// first shown.
void GameWindow::showDesignPictures()
{
    const assets::Pictures& pictures = pics();
    setWindowIcon(pictures.windowIcon);
    ui->Image1->setPixmap(pictures.background);
    for (QLabel* back : {ui->imgHeld0, ui->imgHeld1, ui->imgHeld2, ui->imgHeld3, ui->imgHeld4})
        back->setPixmap(pictures.cardBack);
    ui->ImgCaption->setPixmap(pictures.statusLines.picture(StatusLine::PressDeal));
    ui->pchartleft->setPixmap(pictures.leftPayCharts.picture(assets::kUnmarkedChart));
    ui->pchartright->setPixmap(pictures.rightPayCharts.picture(assets::kUnmarkedChart));
    ui->cmdDeal->setPicture(pictures.tableParts.picture(TablePart::DealButton));
    for (PictureButton* hold : m_chkHold) {
        hold->setPicture(pictures.tableParts.picture(TablePart::HoldUnlit));
        hold->setDisabledPicture(pictures.tableParts.picture(TablePart::HoldDisabled));
    }
}

void GameWindow::mnuNewPlClick()
{
    const QString name = askName();
    const players::SessionResult result = m_session.newPlayer(name.toStdString());
    showRejoinedPlayer(result);
    switch (result.outcome) {
    case players::SessionOutcome::Created:
        showCredits();
        showPlayerName();
        break;
    case players::SessionOutcome::Exists:
        refuse(kNewPlayerFailed,
               QStringLiteral("The Player Named \"") + name + QStringLiteral("\" Already Exists."));
        break;
    case players::SessionOutcome::Unstorable:
        refuse(kNewPlayerFailed, unstorableName(name, result.refusedCharacters));
        break;
    default:
        report(result.status);
        break;
    }
}

void GameWindow::mnuChanPlClick()
{
    const QString name = askName();
    const players::SessionResult result = m_session.changePlayer(name.toStdString());
    showRejoinedPlayer(result);
    switch (result.outcome) {
    case players::SessionOutcome::Loaded:
        showPlayerName();
        showCredits();
        break;
    case players::SessionOutcome::Missing:
        refuse(kChangePlayerFailed,
               QStringLiteral("The Player Named \"") + name + QStringLiteral("\" Doesn't Exist."));
        break;
    case players::SessionOutcome::Unstorable:
        refuse(kChangePlayerFailed, unstorableName(name, result.refusedCharacters));
        break;
    default:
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
    if (!result.rejoined)
        return;
    showCredits();
    showPlayerName();
}

// A refusal names the command that failed, then why.
void GameWindow::refuse(const QString& command, const QString& reason)
{
    m_desktop.messageBox(this, command + QStringLiteral("\r\n") + reason, kErrorTitle);
}

void GameWindow::report(const runtime::Status& status)
{
    if (!status)
        m_desktop.messageBox(this, QString::fromStdString(status.message()), kErrorTitle);
}

void GameWindow::showCredits()
{
    ui->lblCredits->setText(QString::fromStdString(runtime::intToText(m_store.curPlayer.credits)));
}

void GameWindow::showPlayerName()
{
    ui->lblpname->setText(QString::fromStdString(players::displayName(m_store.curPlayer)));
}

// ---- the play cycle ------------------------------------------------------------------

void GameWindow::cmdDealClick()
{
    const QString tag = ui->cmdDeal->property(kTag).toString();
    if (tag == kDeal)
        deal();
    else if (tag == kHit)
        draw();
}

void GameWindow::deal()
{
    ui->pchartright->setPixmap(pics().rightPayCharts.picture(assets::kUnmarkedChart));
    ui->pchartleft->setPixmap(pics().leftPayCharts.picture(assets::kUnmarkedChart));

    addToCreditsLabel(-cards::kStake);
    m_store.curPlayer.credits = players::addCredits(m_store.curPlayer.credits, -cards::kStake);

    std::array<cards::CardNumber, 11> deck{};
    std::array<cards::Card, 11> dealt{};
    cards::shuffle(10, deck, m_random);
    cards::numbersToCards(10, deck, dealt);

    for (int p = 0; p < 5; ++p)
        m_drawCards[p] = dealt[p + 6];
    for (int p = 0; p < 5; ++p) {
        m_pHand[p]->setVisible(true);
        m_pHand[p]->setPicture(face(dealt[p + 1]));
        m_hand[p] = dealt[p + 1];
    }
    for (PictureButton* hold : m_chkHold)
        hold->setEnabled(true);
    for (PictureButton* hold : m_chkHold)
        hold->setChecked(false);

    ui->cmdDeal->setProperty(kTag, kHit);
    ui->cmdDeal->setPicture(pics().tableParts.picture(TablePart::DrawButton));
    ui->cmdDeal->setFocus();
    ui->ImgCaption->setPixmap(pics().statusLines.picture(StatusLine::HoldAndDraw));
}

void GameWindow::draw()
{
    for (int p = 0; p < 5; ++p) {
        if (!m_chkHold[p]->isChecked()) {
            m_pHand[p]->setPicture(face(m_drawCards[p]));
            m_hand[p] = m_drawCards[p];
        }
    }
    // The boxes keep their pictures where they were dealt; only the data is sorted.
    cards::sortHand(m_hand);
    evaluateHand(m_hand);

    for (PictureButton* hold : m_chkHold) {
        hold->setChecked(false); // a held one runs chkHoldClick and loses its tint
        hold->setEnabled(false);
    }
    ui->cmdDeal->setProperty(kTag, kDeal);
    ui->cmdDeal->setPicture(pics().tableParts.picture(TablePart::DealButton));
    ui->cmdDeal->setFocus();
}

void GameWindow::evaluateHand(cards::Hand& hand)
{
    const cards::HandClass handClass = cards::classifyHand(hand);
    if (handClass != cards::HandClass::None) {
        addToCreditsLabel(cards::payout(handClass));
        ui->ImgCaption->setPixmap(pics().statusLines.picture(assets::statusLineFor(handClass)));
        if (assets::onLeftChart(handClass))
            ui->pchartleft->setPixmap(
                pics().leftPayCharts.picture(assets::chartPictureFor(handClass)));
        else
            ui->pchartright->setPixmap(
                pics().rightPayCharts.picture(assets::chartPictureFor(handClass)));
    }
    m_store.recordHandResult(m_store.curPlayer, handClass);
    // A failed save leaves the hand booked in memory; the next save writes it.
    const players::SessionResult saved = m_session.save();
    report(saved.status);
    showRejoinedPlayer(saved);
    if (handClass == cards::HandClass::None)
        ui->ImgCaption->setPixmap(pics().statusLines.picture(StatusLine::NotAWinner));
}

// The label keeps its own count: it is read, changed and written back, and only set
// from the record at start-up and at a change of player.
void GameWindow::addToCreditsLabel(std::int32_t change)
{
    const std::optional<std::int32_t> shown =
        runtime::textToInt(ui->lblCredits->text().toStdString());
    const std::int32_t balance = shown ? *shown : m_store.curPlayer.credits;
    ui->lblCredits->setText(
        QString::fromStdString(runtime::intToText(players::addCredits(balance, change))));
}

void GameWindow::chkHoldClick(int index)
{
    PictureButton* hold = m_chkHold[index];
    hold->setPicture(pics().tableParts.picture(hold->isChecked() ? TablePart::HoldLit
                                                              : TablePart::HoldUnlit));
    // Every change of the hold toggles the tint once; a deal starts untinted and unheld,
    // so the tint is on exactly while the card is held.
    m_pHand[index]->toggleTint();
}

void GameWindow::pHandClick(int index)
{
    PictureButton* hold = m_chkHold[index];
    if (hold->isEnabled())
        hold->setChecked(!hold->isChecked());
}

const assets::Pictures& GameWindow::pics() const
{
    return assets::pictures();
}

const QPixmap& GameWindow::face(const cards::Card& card) const
{
    return pics().cardFaces.at(static_cast<std::size_t>(card.suit)).picture(card.value);
}

// ---- the window's size ---------------------------------------------------------------

QSize GameWindow::heldSize() const
{
    return kClientSize + QSize(0, menuBar()->heightForWidth(kClientSize.width()));
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    formResize();
}

// Minimized and maximized windows are left alone; otherwise the window goes back to
// its one size at once, whoever changed it.
void GameWindow::formResize()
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

// ---- menus of the information windows --------------------------------------------------

void GameWindow::mnuBackupStClick()
{
    backupStatistics(this, m_desktop, m_store.accountsPath());
}

void GameWindow::mnuVwStsClick()
{
    showStats();
}

void GameWindow::showStats()
{
    m_stats.load().fill(m_store);
    m_stats.show();
}

void GameWindow::mnuplayinClick()
{
    m_help.show();
}

void GameWindow::mnuRankingsClick()
{
    m_rankings.show();
}

void GameWindow::mnuAboutClick()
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

// ---- the way out -------------------------------------------------------------------------

void GameWindow::mnuExitClick()
{
    exitGame();
}

// Runs once for every closing of the window, whether the menu or the window system
// started it.
void GameWindow::exitGame()
{
    m_exiting = true;
    report(m_session.save().status);
    m_about.unload();
    m_help.unload();
    m_rankings.unload();
    m_stats.unload();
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
