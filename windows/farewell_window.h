#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class FarewellWindow;
}

namespace runtime {
class Desktop;
}

namespace windows {

// The farewell window, the last window of the program: closing it ends the program.
class FarewellWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FarewellWindow(runtime::Desktop& desktop, QWidget* parent = nullptr);
    ~FarewellWindow() override;

private:
    std::unique_ptr<Ui::FarewellWindow> m_ui;
    runtime::Desktop& m_desktop;
};

} // namespace windows
