#include "runtime/gui/control_faces.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace runtime {

namespace {

// One ring of the bevel: `topLeft` along the top and left edges, `bottomRight` along the
// bottom and right ones, which take the corners they share.
void drawRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), bottomRight);
}

} // namespace

void drawButtonFace(QPainter& painter, const QRect& rect, const QPalette& palette,
                    const QBrush& face, bool pressedIn)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    painter.fillRect(rect.adjusted(kButtonBevel, kButtonBevel, -kButtonBevel, -kButtonBevel), face);
    if (pressedIn) {
        drawRing(painter, rect, palette.color(QPalette::Shadow), palette.color(QPalette::Light));
        drawRing(painter, inner, palette.color(QPalette::Dark), palette.color(QPalette::Button));
    } else {
        drawRing(painter, rect, palette.color(QPalette::Light), palette.color(QPalette::Shadow));
        drawRing(painter, inner, palette.color(QPalette::Button), palette.color(QPalette::Dark));
    }
    painter.restore();
}

void drawFocusDashes(QPainter& painter, const QRect& frame)
{
    constexpr int kDash = 2;
    constexpr int kPeriod = 3;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(Qt::black);
    for (int x = frame.left(); x <= frame.right(); x += kPeriod) {
        const int length = std::min(kDash, frame.right() + 1 - x);
        painter.fillRect(QRect(x, frame.top(), length, 1), ink);
        painter.fillRect(QRect(x, frame.bottom(), length, 1), ink);
    }
    for (int y = frame.top() + kPeriod; y < frame.bottom(); y += kPeriod) {
        const int length = std::min(kDash, frame.bottom() - y);
        painter.fillRect(QRect(frame.left(), y, 1, length), ink);
        painter.fillRect(QRect(frame.right(), y, 1, length), ink);
    }
    painter.restore();
}

} // namespace runtime
