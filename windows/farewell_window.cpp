#include "windows/farewell_window.h"

#include "ui_farewell_window.h"

#include "assets/pictures.h"
#include "windows/form_design.h"
#include "windows/web_link.h"

#include <QLabel>
#include <QPushButton>

namespace windows {

FarewellWindow::FarewellWindow(runtime::Desktop& desktop, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FarewellWindow>()), m_desktop(desktop)
{
    m_ui->setupUi(this);
    applyPointSizes(this);
    setFixedFrame(this, Frame::FixedSingle);

    const assets::Pictures& pictures = assets::pictures();
    setWindowIcon(pictures.windowIcon);
    m_ui->imgBGexit->setPixmap(pictures.farewell);
    m_ui->cmdVisit->setFocus();

    connect(m_ui->cmdVisit, &QPushButton::clicked, this,
            [this] { openURL(m_desktop, kHomePage, kShowNormal); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

FarewellWindow::~FarewellWindow() = default;

} // namespace windows
