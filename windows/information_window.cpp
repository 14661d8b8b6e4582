/*
 * Gives an information window its shared setup in a fixed order: point sizes, then a frame chosen
 * from the design, the game's icon, the first focus and an optional close button.
 */
#include "windows/information_window.h"

#include "assets/pictures.h"
#include "windows/form_design.h"

#include <QAbstractButton>
#include <QWidget>

namespace windows {

namespace {

void setFixedFrame(QWidget* window, Frame frame)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (frame) {
    case Frame::Tool:
        flags |= Qt::Tool;
        break;
    case Frame::Window:
        flags |= Qt::Window;
        break;
    case Frame::Dialog:
        flags |= Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
        break;
    }
    window->setWindowFlags(flags);
    // The size the window has at this point, after applyPointSizes, becomes its only size, which
    // is what stops resizing.
    window->setFixedSize(window->size());
}

} // namespace

void setUpInformationWindow(QWidget* window, const InformationWindowDesign& design)
{
    applyPointSizes(window);
    setFixedFrame(window, design.frame);
    window->setWindowIcon(assets::pictures().windowIcon);
    if (design.focus)
        design.focus->setFocus();
    // With no close button the window's own code decides what its buttons do.
    if (design.closeButton)
        QObject::connect(design.closeButton, &QAbstractButton::clicked, window, &QWidget::close);
}

} // namespace windows
