#include "windows/frm_help.h"

#include "ui_frmhelp.h"

#include "assets/pictures.h"
#include "windows/form_design.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>

namespace windows {

FrmHelp::FrmHelp(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::frmhelp>())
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

FrmHelp::~FrmHelp() = default;

} // namespace windows
