#include "windows/statistics_window.h"

#include "ui_statistics_window.h"

#include "players/player_rec.h"
#include "players/player_store.h"
#include "runtime/gui/formatting.h"
#include "runtime/oledate.h"
#include "runtime/text.h"
#include "windows/form_design.h"

#include <QCloseEvent>
#include <QLabel>
#include <QList>
#include <QPushButton>

#include <cstdint>

namespace windows {

namespace {

QString percentText(float stored)
{
    // The fixed text keeps its full stop in every locale.
    if (stored == 0.0f)
        return QStringLiteral(".000");
    return runtime::formatPercent(static_cast<double>(stored));
}

float percentage(std::int16_t count, std::int16_t handsPlayed)
{
    if (handsPlayed == 0)
        return 0.0f;
    const double share = static_cast<double>(count) / static_cast<double>(handsPlayed);
    return static_cast<float>(share * 100.0);
}

QString lastWinText(runtime::OleDate date)
{
    // A date that has no whole number of days (only a damaged file holds one) is shown
    // as it stands rather than taken for "never".
    const auto days = runtime::toInt32Rounded(date);
    if (days && *days == 0)
        return QStringLiteral("Never Won");
    return runtime::dateToText(date);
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
    applyPointSizes(this);
    setFixedFrame(this, Frame::FixedToolWindow);

    // Row captions fit their text, keeping their left edge.
    const QList<QLabel*> labels = findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->objectName().startsWith(QLatin1String("lblSts")) || label == m_ui->lblWinPct)
            label->adjustSize();
    }

    m_values = {m_ui->lblval0,  m_ui->lblval1,  nullptr,        m_ui->lblval3,  m_ui->lblval4,
                m_ui->lblval5,  m_ui->lblval6,  m_ui->lblval7,  m_ui->lblval8,  m_ui->lblval9,
                m_ui->lblval10, m_ui->lblval11, m_ui->lblval12, m_ui->lblval13, m_ui->lblval14,
                m_ui->lblval15, m_ui->lblval16, m_ui->lblval17, m_ui->lblval18, m_ui->lblval19,
                m_ui->lblval20, m_ui->lblval21, m_ui->lblval22, m_ui->lblval23, m_ui->lblval24,
                m_ui->lblval25, m_ui->lblval26, m_ui->lblval27, m_ui->lblval28};
    // The values are right-justified in a column: a label that fits its text keeps the
    // right edge of its design box, so figures of any length line up under the headers.
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i])
            m_rightEdges[i] = m_values[i]->geometry().right();
    }

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &StatisticsWindow::cmdOKClick);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::fill(players::PlayerStore& store)
{
    const players::PlayerRec& rec = store.curPlayer;

    m_ui->lblpname0->setText(QString::fromStdString(players::displayName(rec)));

    showValue(0, runtime::dateToText(rec.dateCreated));
    showValue(1, number(rec.credits));
    showValue(3, number(rec.handsPlayed));
    showValue(4, number(rec.handsWon));

    const auto classCount = [&](int handClass) {
        return rec.*players::kClassCounters[static_cast<std::size_t>(handClass - 1)];
    };
    for (int handClass = 1; handClass <= 10; ++handClass)
        showValue(4 + handClass, number(classCount(handClass)));

    showValue(15, lastWinText(rec.lastRoyalFlush));
    showValue(16, lastWinText(rec.lastDeucesRoyal));
    showValue(17, lastWinText(rec.lastFourDeuces));

    showValue(18, percentText(percentage(rec.handsWon, rec.handsPlayed)));
    for (int handClass = 1; handClass <= 10; ++handClass)
        showValue(18 + handClass, percentText(percentage(classCount(handClass), rec.handsPlayed)));
}

void StatisticsWindow::showValue(int index, const QString& text)
{
    const auto i = static_cast<std::size_t>(index);
    QLabel* label = m_values[i];
    label->setText(text);
    label->adjustSize();
    label->move(m_rightEdges[i] - label->width() + 1, label->y());
}

void StatisticsWindow::cmdOKClick()
{
    hide();
    if (m_activateGameWindow)
        m_activateGameWindow();
}

void StatisticsWindow::closeEvent(QCloseEvent* event)
{
    // Closing by the close box or by the exit path hands the focus back to the game
    // window just as OK does; the window is destroyed afterwards.
    cmdOKClick();
    event->accept();
}

} // namespace windows
