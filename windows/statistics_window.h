#pragma once

#include "players/player_record.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class StatisticsWindow;
}

namespace windows {

// A player's account at the moment of the last fill: a snapshot that does not follow
// later hands.
class StatisticsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StatisticsWindow(std::function<void()> activateGameWindow, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Shows the record's figures, and the percentages worked out from them.
    void fill(const players::PlayerRecord& rec);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void hideAndActivateGameWindow();

    // A figure fits its label, which keeps the right edge of its design box: figures of
    // any length line up under their column's header.
    struct Value
    {
        QLabel* label = nullptr;
        int rightEdge = 0;
    };
    static Value valueIn(QLabel* label);
    static void showFigure(const Value& value, const QString& text);

    // A winning class's row: how many hands won with it and their share of all hands.
    struct ClassRow
    {
        Value count, percentage;
    };
    // The value label of each row; the labels' object names are numbered in another
    // order than the rows. The class rows and last wins follow the record's own tables.
    struct Values
    {
        QLabel* playerName = nullptr;
        Value dateCreated, credits, handsPlayed, handsWon, winPercentage;
        std::array<ClassRow, players::kClassCounters.size()> classRows;
        std::array<Value, players::kLastWinDates.size()> lastWins;
    };

    std::unique_ptr<Ui::StatisticsWindow> m_ui;
    std::function<void()> m_activateGameWindow;
    Values m_values;
};

} // namespace windows
