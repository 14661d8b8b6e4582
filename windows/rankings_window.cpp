#include "windows/rankings_window.h"

#include "ui_rankings_window.h"

#include "windows/information_window.h"

#include <QPushButton>

namespace windows {

RankingsWindow::RankingsWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::RankingsWindow>())
{
    m_ui->setupUi(this);
    // OK has the focus on opening, so Enter or Space closes the window at once.
    setUpInformationWindow(
        this, {.frame = Frame::Window, .focus = m_ui->cmdOK, .closeButton = m_ui->cmdOK});
}

RankingsWindow::~RankingsWindow() = default;

} // namespace windows
