#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class InstructionsWindow;
}

namespace windows {

// How to play: the aim, the wild deuces and the course of a hand.
class InstructionsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit InstructionsWindow(QWidget* parent = nullptr);
    ~InstructionsWindow() override;

private:
    std::unique_ptr<Ui::InstructionsWindow> m_ui;
};

} // namespace windows
