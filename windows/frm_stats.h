#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class frmStats;
}

namespace players {
class PlayerStore;
}

namespace windows {

// The current player's account at the moment of the last fill: a snapshot that does
// not follow later hands.
class FrmStats : public QWidget
{
    Q_OBJECT

public:
    explicit FrmStats(std::function<void()> activateGameWindow, QWidget* parent = nullptr);
    ~FrmStats() override;

    // Fills every label from store.curPlayer and stores the percentages it shows in
    // store.winPct and store.handPct.
    void fill(players::PlayerStore& store);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOKClick();
    void showValue(int index, const QString& text);

    std::unique_ptr<Ui::frmStats> m_ui;
    std::function<void()> m_activateGameWindow;
    std::array<QLabel*, 29> m_values{}; // lblval0..lblval28; element 2 has no row
    std::array<int, 29> m_rightEdges{};
};

} // namespace windows
