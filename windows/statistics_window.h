#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class StatisticsWindow;
}

namespace players {
class PlayerStore;
}

namespace windows {

// The current player's account at the moment of the last fill: a snapshot that does
// not follow later hands.
class StatisticsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit StatisticsWindow(std::function<void()> activateGameWindow, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Fills every label from store.curPlayer.
    void fill(players::PlayerStore& store);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOKClick();
    void showValue(int index, const QString& text);

    std::unique_ptr<Ui::StatisticsWindow> m_ui;
    std::function<void()> m_activateGameWindow;
    std::array<QLabel*, 29> m_values{}; // lblval0..lblval28; element 2 has no row
    std::array<int, 29> m_rightEdges{};
};

} // namespace windows
