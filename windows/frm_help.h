#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmhelp;
}

namespace windows {

// How to play: the aim, the wild deuces and the course of a hand.
class FrmHelp : public QWidget
{
    Q_OBJECT

public:
    explicit FrmHelp(QWidget* parent = nullptr);
    ~FrmHelp() override;

private:
    std::unique_ptr<Ui::frmhelp> m_ui;
};

} // namespace windows
