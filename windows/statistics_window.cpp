/*
 * Shows one player's record as right-aligned figures in a tool window. The constructor maps each
 * designed label to a Value that remembers its design right edge. fill writes the raw counters
 * from the record, then the figures game::statisticsOf derives, and each figure is resized and
 * moved to keep that edge. OK and the close box both hide the window and call back to activate the
 * game window.
 */
#include "windows/statistics_window.h"

#include "ui_statistics_window.h"

#include "game/statistics.h"
#include "players/player_record.h"
#include "runtime/gui/formatting.h"
#include "runtime/oledate.h"
#include "runtime/text.h"
#include "windows/form_design.h"
#include "windows/information_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <optional>

namespace windows {

namespace {

// Zero gets a fixed text instead of going through the formatter; any other value goes to
// runtime::formatPercent.
QString percentText(float stored)
{
    // The fixed text keeps its full stop in every locale.
    if (stored == 0.0f)
        return QStringLiteral(".000");
    return runtime::formatPercent(static_cast<double>(stored));
}

// An empty optional stands for a class with no recorded win; a set date is shown as text.
QString lastWinText(const std::optional<runtime::OleDate>& date)
{
    if (!date)
        return QStringLiteral("Never Won");
    return runtime::dateToText(*date);
}

QString number(std::int16_t value)
{
    return QString::fromStdString(runtime::intToText(value));
}

} // namespace

StatisticsWindow::StatisticsWindow(std::function<void()> activateGameWindow, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::StatisticsWindow>()),
      m_activateGameWindow(std::move(activateGameWindow))
{
    m_ui->setupUi(this);
    // No close button is passed, because OK is connected below to hide the window instead of
    // closing it.
    setUpInformationWindow(this, {.frame = Frame::Tool, .focus = m_ui->cmdOK});

    const Ui::StatisticsWindow& ui = *m_ui;
    // Row captions fit their text, keeping their left edge.
    for (QLabel* caption :
         {ui.lblSts0, ui.lblSts1, ui.lblSts3, ui.lblSts4, ui.lblSts5, ui.lblSts6, ui.lblSts7,
          ui.lblSts8, ui.lblSts9, ui.lblSts10, ui.lblSts11, ui.lblSts12, ui.lblSts13, ui.lblSts14,
          ui.lblSts15, ui.lblSts16, ui.lblSts17, ui.lblWinPct})
        caption->adjustSize();

    // In the order of players::kClassCounters and players::kLastWinDates.
    m_values = {
        .playerName = ui.lblpname0,
        .dateCreated = valueIn(ui.lblval0),
        .credits = valueIn(ui.lblval1),
        .handsPlayed = valueIn(ui.lblval3),
        .handsWon = valueIn(ui.lblval4),
        .winPercentage = valueIn(ui.lblval18),
        .classRows = {{{valueIn(ui.lblval5), valueIn(ui.lblval19)},
                       {valueIn(ui.lblval6), valueIn(ui.lblval20)},
                       {valueIn(ui.lblval7), valueIn(ui.lblval21)},
                       {valueIn(ui.lblval8), valueIn(ui.lblval22)},
                       {valueIn(ui.lblval9), valueIn(ui.lblval23)},
                       {valueIn(ui.lblval10), valueIn(ui.lblval24)},
                       {valueIn(ui.lblval11), valueIn(ui.lblval25)},
                       {valueIn(ui.lblval12), valueIn(ui.lblval26)},
                       {valueIn(ui.lblval13), valueIn(ui.lblval27)},
                       {valueIn(ui.lblval14), valueIn(ui.lblval28)}}},
        .lastWins = {valueIn(ui.lblval15), valueIn(ui.lblval17), valueIn(ui.lblval16)},
    };

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &StatisticsWindow::hideAndActivateGameWindow);
}

StatisticsWindow::~StatisticsWindow() = default;

// The class counters are read through the member pointers in kClassCounters, so row i of classRows
// always shows the counter kClassCounters[i] names.
void StatisticsWindow::fill(const players::PlayerRecord& rec)
{
    showWhole(m_values.playerName, QString::fromStdString(players::displayName(rec)));

    showFigure(m_values.dateCreated, runtime::dateToText(rec.dateCreated));
    showFigure(m_values.credits, number(rec.credits));
    showFigure(m_values.handsPlayed, number(rec.handsPlayed));
    showFigure(m_values.handsWon, number(rec.handsWon));
    for (std::size_t i = 0; i < players::kClassCounters.size(); ++i)
        showFigure(m_values.classRows[i].count, number(rec.*players::kClassCounters[i]));

    // The percentages and last-win dates come from one call; their loops index classRows and
    // lastWins with the same i.
    const game::Statistics figures = game::statisticsOf(rec);
    for (std::size_t i = 0; i < figures.lastWins.size(); ++i)
        showFigure(m_values.lastWins[i], lastWinText(figures.lastWins[i]));

    showFigure(m_values.winPercentage, percentText(figures.winPercentage));
    for (std::size_t i = 0; i < figures.classPercentages.size(); ++i)
        showFigure(m_values.classRows[i].percentage, percentText(figures.classPercentages[i]));
}

StatisticsWindow::Value StatisticsWindow::valueIn(QLabel* label)
{
    // The right edge is read from the label's design geometry before any figure changes its width,
    // so every later fill aligns to the same edge.
    return {label, label->geometry().right()};
}

void StatisticsWindow::showFigure(const Value& value, const QString& text)
{
    value.label->setText(text);
    value.label->adjustSize();
    // With a right edge of 200 and a new width of 50, x becomes 151, so the label spans 151 to
    // 200; QRect::right is left plus width minus one, hence the +1.
    value.label->move(value.rightEdge - value.label->width() + 1, value.label->y());
}

// Hiding keeps the window and its labels for the next fill; an empty callback leaves only the
// hide.
void StatisticsWindow::hideAndActivateGameWindow()
{
    hide();
    if (m_activateGameWindow)
        m_activateGameWindow();
}

void StatisticsWindow::closeEvent(QCloseEvent* event)
{
    // Closing by the close box or by the exit path hands the focus back to the game
    // window just as OK does; the window is destroyed afterwards.
    hideAndActivateGameWindow();
    // Accepting lets the close go ahead once the focus has been handed back.
    event->accept();
}

} // namespace windows
