/*
 * Draws a button's bevelled face and a dashed keyboard focus mark as filled rectangles with
 * antialiasing off, so every line lands on whole pixels; each function saves and restores the
 * painter so its state does not leak.
 */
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
    // For a 10×10 rect at 0,0 the top line covers x 0–8 and the left line y 1–8, so the bottom and
    // right lines own the corners (9,0), (0,9) and (9,9).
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
    // The face is inset by the full bevel so neither ring is painted over.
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

void drawFocusDashes(QPainter& painter, const QRect& frame, const FocusDashes& style)
{
    const int band = style.width;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // With left 0, right 9, period 3 and dash 2, dashes start at 0, 3, 6 and 9, and the last is
    // clipped to 1 pixel.
    for (int x = frame.left(); x <= frame.right(); x += style.period) {
        const int length = std::min(style.dash, frame.right() + 1 - x);
        painter.fillRect(QRect(x, frame.top(), length, band), style.ink);
        painter.fillRect(QRect(x, frame.bottom() + 1 - band, length, band), style.ink);
    }
    // Starting one period down skips the corner the top dash already covers, and the clipped
    // length keeps each dash out of the bottom band.
    for (int y = frame.top() + style.period; y <= frame.bottom() - band; y += style.period) {
        const int length = std::min(style.dash, frame.bottom() + 1 - band - y);
        painter.fillRect(QRect(frame.left(), y, band, length), style.ink);
        painter.fillRect(QRect(frame.right() + 1 - band, y, band, length), style.ink);
    }
    painter.restore();
}

} // namespace runtime
