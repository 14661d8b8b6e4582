#include "windows/instructions_window.h"

#include "ui_instructions_window.h"

#include "program.h"

#include "windows/information_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>

namespace windows {

InstructionsWindow::InstructionsWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::InstructionsWindow>())
{
    m_ui->setupUi(this);
    setWindowTitle(QString::fromUtf8(program::kName) + QStringLiteral(" Instructions"));
    setUpInformationWindow(
        this, {.frame = Frame::Window, .focus = m_ui->txtboxSpec, .closeButton = m_ui->cmdOK});
    // The window always opens with its client area at the same place on the screen.
    setGeometry(QRect(154, 112, width(), height()));
}

InstructionsWindow::~InstructionsWindow() = default;

} // namespace windows
