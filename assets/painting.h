#pragma once

// Drawing tools shared by the painters of the pictures. Every painter draws in logical
// pixels on an image made at the device pixel ratio, so one drawing serves every screen.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>

class QPainter;

namespace assets::paint {

// A blank picture of the given logical size at the device pixel ratio.
QImage canvas(QSize logicalSize, qreal devicePixelRatio, QColor fill = Qt::transparent);
QPixmap toPixmap(QImage image);

// A painter set up for smooth vector drawing.
void prepare(QPainter& painter);

// The display face of the game (its labels use the same face).
QFont displayFont(qreal pixelSize, bool italic = false);
// A plain sans face for small print.
QFont plainFont(qreal pixelSize, bool bold = true);
// A flowing script face, for neon tubing.
QFont scriptFont(qreal pixelSize);

// The largest font no bigger than `font` whose rendering of every text fits the box.
QFont fitFont(QFont font, const QStringList& texts, QSizeF box);

// The outline of a text placed in a box, so it can be filled and stroked.
QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box,
                      Qt::Alignment alignment = Qt::AlignCenter);

// Fills a path after stroking it, so the outline sits outside the shape and the fill
// keeps its full colour; `width` is the width of the visible outline.
void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                  const QColor& outline, qreal width);

// Writes a text placed in a box as textPath() places it, optionally with an outline of
// the given width around the letters.
void drawText(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
              Qt::Alignment alignment, const QBrush& fill, const QColor& outline = {},
              qreal outlineWidth = 0);

// A soft halo reaching about `radius` beyond the filled area of a path; the colour's alpha
// sets its strength. For a line, pass its outline (QPainterPathStroker).
// A `gain` above 1 makes it stronger and wider, firm enough near the path to read as an
// outline.
void glow(QPainter& painter, const QPainterPath& path, QColor colour, qreal radius, qreal gain = 1);

// Adds fine grain to every pixel of an image (brushed metal). `streak` > 0 smears the
// grain along the rows. The same seed gives the same grain.
void addGrain(QImage& image, int strength, std::uint32_t seed, int streak = 0);

// Lays fine light and dark specks over an area (felt, leather, plaster), one speck to a
// device pixel; `strength` from 0 to 1.
void speckle(QPainter& painter, const QRectF& area, qreal strength);

// A small deterministic random source, so that pictures come out the same every run.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

private:
    std::uint32_t m_state;
};

// Suit symbols centred on the origin, about one unit across: 0 spade, 1 diamond,
// 2 club, 3 heart.
const QPainterPath& suitShape(int suit);
bool isRedSuit(int suit);

} // namespace assets::paint
