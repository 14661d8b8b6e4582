#include "windows/about_window.h"

#include "ui_about_window.h"

#include "assets/pictures.h"
#include "windows/form_design.h"
#include "windows/web_link.h"
#include "windows/wrapping_button.h"

#include <QLabel>
#include <QPushButton>

namespace windows {

AboutWindow::AboutWindow(runtime::Desktop& desktop, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AboutWindow>()), m_desktop(desktop)
{
    m_ui->setupUi(this);
    applyPointSizes(this);
    setFixedFrame(this, Frame::FixedDialog);
    // The buttons cover the panel's lower part; its caption must stay on the one line
    // above them.
    shrinkToOneLine(m_ui->Label2);
    m_ui->cmdQVHOME->shrinkToFit();
    m_ui->cmdUPDATE->shrinkToFit();

    const assets::Pictures& pictures = assets::pictures();
    setWindowIcon(pictures.windowIcon);
    m_ui->Image1->setPixmap(pictures.aboutLogo);
    m_ui->Image2->setPixmap(pictures.aboutTitle);
    m_ui->cmdOK->setFocus();

    // The pages open in the browser; the window stays and nothing is read back.
    connect(m_ui->cmdQVHOME, &QPushButton::clicked, this,
            [this] { openURL(m_desktop, kHomePage, kShowNormal); });
    connect(m_ui->cmdUPDATE, &QPushButton::clicked, this,
            [this] { openURL(m_desktop, kVersionPage, kShowNormal); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

AboutWindow::~AboutWindow() = default;

} // namespace windows
