#include "windows/graphical_button.h"

#include "runtime/gui/control_faces.h"

#include <QPainter>
#include <QPalette>

namespace windows {

namespace {

// The focus dashes stand a pixel inside the bevel, as the platform's focus rectangle does.
constexpr int kFocusInset = runtime::kButtonBevel + 2;

} // namespace

void GraphicalButton::setFaceColor(const QColor& color)
{
    m_faceColor = color;
    update();
}

void GraphicalButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressedIn = isDown() || isChecked();
    runtime::drawButtonFace(painter, rect(), palette(), QBrush(m_faceColor), pressedIn);

    QRect caption =
        rect().adjusted(kFocusInset + 1, kFocusInset + 1, -kFocusInset - 1, -kFocusInset - 1);
    if (pressedIn)
        caption.translate(1, 1);
    // Black whatever the desktop's colours: the face is light orange on every desktop.
    painter.setPen(isEnabled() ? QColor(Qt::black)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus())
        runtime::drawFocusDashes(
            painter, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

} // namespace windows
