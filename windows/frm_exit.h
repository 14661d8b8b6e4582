#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmExit;
}

namespace runtime {
class Desktop;
}

namespace windows {

// The farewell window, the last window of the program: closing it ends the program.
class FrmExit : public QWidget
{
    Q_OBJECT

public:
    explicit FrmExit(runtime::Desktop& desktop, QWidget* parent = nullptr);
    ~FrmExit() override;

private:
    std::unique_ptr<Ui::frmExit> m_ui;
    runtime::Desktop& m_desktop;
};

} // namespace windows
