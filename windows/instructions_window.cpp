#include "windows/instructions_window.h"

#include "ui_instructions_window.h"

#include "assets/pictures.h"
#include "windows/form_design.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>

namespace windows {

InstructionsWindow::InstructionsWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::InstructionsWindow>())
{
    m_ui->setupUi(this);
    applyPointSizes(this);
    setFixedFrame(this, Frame::FixedSingle);
    setWindowIcon(assets::pictures().windowIcon);
    // The window always opens with its client area at the same place on the screen.
    setGeometry(QRect(154, 112, width(), height()));
    m_ui->txtboxSpec->setFocus();

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

InstructionsWindow::~InstructionsWindow() = default;

} // namespace windows
