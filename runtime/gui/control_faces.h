#pragma once

#include <QColor>
#include <QRect>

class QBrush;
class QPainter;
class QPalette;

namespace runtime {

// The 3-D face of a button in graphical style, the way the platform's own buttons are
// raised: a light and a plain line above and to the left, a black and a dark one below and
// to the right (the other way round when pressed in), in the palette's colours, with the
// face filled inside. Each line is one logical pixel wide at every device pixel ratio, so
// the bevel always covers the two pixels that a picture on the face leaves it.
void drawButtonFace(QPainter& painter, const QRect& rect, const QPalette& palette,
                    const QBrush& face, bool pressedIn);

// The width of drawButtonFace()'s bevel, in logical pixels.
inline constexpr int kButtonBevel = 2;

// How a keyboard focus mark is dashed, in logical pixels: a button with a caption has
// black dashes one pixel wide, two on and one off.
struct FocusDashes
{
    int width = 1;
    int dash = 2;
    int period = 3;
    QColor ink = Qt::black;
};

// A keyboard focus mark: dashes along the inside of `frame`. Drawn as filled rectangles,
// so the gaps stay open at every device pixel ratio (a wide dashed pen's square caps
// close them).
void drawFocusDashes(QPainter& painter, const QRect& frame, const FocusDashes& style = {});

} // namespace runtime
