#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class RankingsWindow;
}

namespace windows {

// The paying hands, best first, each with an example.
class RankingsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit RankingsWindow(QWidget* parent = nullptr);
    ~RankingsWindow() override;

private:
    std::unique_ptr<Ui::RankingsWindow> m_ui;
};

} // namespace windows
