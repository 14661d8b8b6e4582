#include "windows/rankings_window.h"

#include "ui_rankings_window.h"

#include "assets/pictures.h"
#include "windows/form_design.h"

#include <QPushButton>

namespace windows {

RankingsWindow::RankingsWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::RankingsWindow>())
{
    m_ui->setupUi(this);
    applyPointSizes(this);
    setFixedFrame(this, Frame::FixedSingle);
    setWindowIcon(assets::pictures().windowIcon);
    // OK has the focus on opening, so Enter or Space closes the window at once.
    m_ui->cmdOK->setFocus();

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

RankingsWindow::~RankingsWindow() = default;

} // namespace windows
