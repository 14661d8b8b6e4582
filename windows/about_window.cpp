#include "windows/about_window.h"

#include "ui_about_window.h"

#include "program.h"

#include "assets/pictures.h"
#include "assets/web_pages.h"
#include "windows/form_design.h"
#include "windows/information_window.h"
#include "windows/web_page.h"
#include "windows/wrapping_button.h"

#include <QLabel>
#include <QPushButton>

namespace windows {

AboutWindow::AboutWindow(runtime::Desktop& desktop, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AboutWindow>()), m_desktop(desktop)
{
    m_ui->setupUi(this);
    const QString name = QString::fromUtf8(program::kName);
    setWindowTitle(QStringLiteral("About ") + name);
    m_ui->lblTitle->setText(QString::fromUtf8(program::kMaker) + QLatin1Char(' ') + name);
    m_ui->lblversion->setText(QStringLiteral("Version ") + QString::fromUtf8(program::kVersion));
    setUpInformationWindow(
        this, {.frame = Frame::Dialog, .focus = m_ui->cmdOK, .closeButton = m_ui->cmdOK});
    // The buttons cover the panel's lower part; its caption must stay on the one line
    // above them.
    shrinkToOneLine(m_ui->Label2);
    m_ui->cmdQVHOME->shrinkToFit();
    m_ui->cmdUPDATE->shrinkToFit();

    const assets::Pictures& pictures = assets::pictures();
    m_ui->Image1->setPixmap(pictures.aboutLogo);
    m_ui->Image2->setPixmap(pictures.aboutTitle);

    // The pages open in the browser; the window stays and nothing is read back.
    connect(m_ui->cmdQVHOME, &QPushButton::clicked, this,
            [this] { openWebPage(m_desktop, assets::homePage()); });
    connect(m_ui->cmdUPDATE, &QPushButton::clicked, this,
            [this] { openWebPage(m_desktop, assets::versionPage()); });
}

AboutWindow::~AboutWindow() = default;

} // namespace windows
