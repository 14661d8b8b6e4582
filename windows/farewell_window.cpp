/*
 * Builds the farewell window from its designed form, makes "Exit" its close button, shows the
 * farewell picture and opens the home page in the browser on each click of the visit button.
 */
#include "windows/farewell_window.h"

#include "ui_farewell_window.h"

#include "assets/pictures.h"
#include "assets/web_pages.h"
#include "windows/information_window.h"
#include "windows/web_page.h"

#include <QLabel>
#include <QPushButton>

namespace windows {

FarewellWindow::FarewellWindow(runtime::Desktop& desktop, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FarewellWindow>()), m_desktop(desktop)
{
    m_ui->setupUi(this);
    // Enter on opening visits the home page; the window stays until "Exit".
    setUpInformationWindow(
        this, {.frame = Frame::Window, .focus = m_ui->cmdVisit, .closeButton = m_ui->cmdOK});
    m_ui->imgBGexit->setPixmap(assets::pictures().farewell);

    connect(m_ui->cmdVisit, &QPushButton::clicked, this,
            [this] { openWebPage(m_desktop, assets::homePage()); });
}

// Defined here rather than in the header, where Ui::FarewellWindow is only declared, so m_ui can
// delete the complete type.
FarewellWindow::~FarewellWindow() = default;

} // namespace windows
