// The card back, the window icon made from it, and the card room behind the game.

#include "program.h"

#include "assets/painters.h"
#include "assets/painting.h"

#include <QFontMetricsF>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace assets::painters {

namespace {

constexpr QSize kCardBackSize{80, 108};
constexpr QSize kBackgroundSize{800, 600};

// Draws the card back into an 80 x 108 frame (the painter may scale it).
void drawCardBack(QPainter& painter)
{
    const QRectF card(0.5, 0.5, kCardBackSize.width() - 1, kCardBackSize.height() - 1);
    QLinearGradient red(0, 0, kCardBackSize.width(), kCardBackSize.height());
    red.setColorAt(0, QColor(200, 30, 38));
    red.setColorAt(1, QColor(140, 10, 20));
    painter.setPen(QPen(QColor(80, 0, 8), 1));
    painter.setBrush(red);
    painter.drawRoundedRect(card, 6, 6);

    const QRectF felt = card.adjusted(6, 6, -6, -6);
    QRadialGradient green(felt.center(), felt.height() * 0.7);
    green.setColorAt(0, QColor(34, 150, 72));
    green.setColorAt(1, QColor(6, 78, 34));
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawRoundedRect(felt, 3, 3);

    const QPointF middle = card.center();
    // A fine diamond lattice woven into the felt.
    painter.save();
    painter.setClipRect(felt);
    // One cell of the weave, repeated by a brush: a single fill, however many threads.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const qreal cell = 7;
    QImage weave = paint::canvas(QSize(cell, cell), ratio);
    {
        QPainter threads(&weave);
        paint::prepare(threads);
        threads.setPen(QPen(QColor(255, 255, 255, 22), 0.6));
        for (qreal shift : {-cell, 0.0, cell}) {
            threads.drawLine(QPointF(shift, 0), QPointF(shift + cell, cell));
            threads.drawLine(QPointF(shift + cell, 0), QPointF(shift, cell));
        }
    }
    QBrush lattice(weave);
    lattice.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio)
                             .translate(felt.left() * ratio, felt.top() * ratio));
    painter.fillRect(felt, lattice);
    painter.restore();
    painter.setPen(QPen(QColor(236, 196, 100), 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(felt.adjusted(-2.5, -2.5, 2.5, 2.5), 4.5, 4.5);

    // A small gold suit in each corner of the felt.
    const std::array<QPointF, 4> corners{
        felt.topLeft() + QPointF(7, 7), felt.topRight() + QPointF(-7, 7),
        felt.bottomLeft() + QPointF(7, -7), felt.bottomRight() + QPointF(-7, -7)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 196, 100, 200));
    for (int suit = 0; suit < 4; ++suit) {
        const QPointF at = corners.at(static_cast<std::size_t>(suit));
        painter.drawPath(
            QTransform::fromTranslate(at.x(), at.y()).scale(8, 8).map(paint::suitShape(suit)));
    }

    const QRectF oval(middle.x() - 32, middle.y() - 16, 64, 32);
    QRadialGradient lamp(oval.center() - QPointF(0, 6), oval.width() * 0.6);
    lamp.setColorAt(0, QColor(230, 44, 48));
    lamp.setColorAt(1, QColor(150, 10, 20));
    painter.setPen(QPen(QColor(60, 0, 6), 2.2));
    painter.setBrush(lamp);
    painter.drawEllipse(oval);
    painter.setPen(QPen(QColor(240, 204, 110), 1.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(oval.adjusted(2, 2, -2, -2));

    const QFont font = paint::fitFont(paint::displayFont(14), {kMaker}, QSizeF(50, 12));
    paint::drawText(painter, kMaker, font, oval, Qt::AlignCenter, QColor(255, 242, 214),
                    QColor(90, 0, 10), 0.7);
}

// Below this many device pixels of height the maker's name on the card back is a smear,
// so the icon carries the initial instead.
constexpr qreal kNameReadableFrom = 64;

// The card back as a title bar or a task bar shows it, `side` device pixels high: the card
// scaled down left its sides between pixels (11.85 pixels wide at 16) and its initial, in
// an oval on the felt, a cream egg. Here every edge is laid on whole pixels and the initial
// fills the card, drawn with the font's hinting, so its counter stays open down to 16.
QImage smallIcon(int side)
{
    QImage image = paint::canvas(QSize(side, side), 1.0);
    // As wide as the card's proportions say, rounded so it stands centred on whole pixels.
    int width = qRound(side * qreal(kCardBackSize.width()) / kCardBackSize.height());
    width += (side - width) % 2;
    const QRect card((side - width) / 2, 0, width, side);
    const qreal corner = std::max(1.5, side / 10.0);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 0, 8));
    painter.drawRoundedRect(QRectF(card), corner, corner);
    QLinearGradient red(card.topLeft(), card.bottomRight());
    red.setColorAt(0, QColor(200, 30, 38));
    red.setColorAt(1, QColor(150, 12, 22));
    painter.setBrush(red);
    const QRect face = card.adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(QRectF(face), corner - 1, corner - 1);

    // A gold line round the middle of the back, where there are pixels to spare for it: at
    // 32 pixels, scaled down for a title bar, it turned into an orange rim.
    int margin = side >= 24 ? 2 : 1;
    if (side >= 48) {
        margin = std::max(2, side / 12);
        const QRect frame = card.adjusted(margin, margin, -margin, -margin);
        const QColor gold(240, 204, 110);
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), gold);
        painter.fillRect(QRect(frame.left(), frame.bottom(), frame.width(), 1), gold);
        painter.fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), gold);
        painter.fillRect(QRect(frame.right(), frame.top(), 1, frame.height()), gold);
        margin += 2;
    }

    const QString initial = kMaker.left(1);
    const QRect room = card.adjusted(margin, margin, -margin, -margin);
    // The bold face's strokes close a small letter's counter.
    QFont font = paint::displayFont(side);
    font.setBold(side >= 24);
    font.setHintingPreference(QFont::PreferFullHinting);
    QRectF ink;
    for (int pixels = side; pixels > 4; --pixels) {
        font.setPixelSize(pixels);
        ink = QFontMetricsF(font).tightBoundingRect(initial);
        if (ink.width() <= room.width() && ink.height() <= room.height())
            break;
    }
    // The baseline on a whole pixel, the letter's ink centred in the room.
    const QPointF origin(std::round(room.center().x() + 0.5 - ink.center().x()),
                         std::round(room.center().y() + 0.5 - ink.center().y()));
    painter.setFont(font);
    painter.setPen(QColor(255, 242, 214));
    painter.drawText(origin, initial);
    painter.end();
    return image;
}

// Draws the card back into `rect`, as high as the rect and centred across it, choosing the
// variant by the device pixels the rect covers.
void drawIcon(QPainter& painter, const QRectF& rect, qreal devicePixelHeight)
{
    painter.save();
    paint::prepare(painter);
    if (devicePixelHeight < kNameReadableFrom) {
        QImage small = smallIcon(qRound(devicePixelHeight));
        small.setDevicePixelRatio(devicePixelHeight / rect.height());
        painter.drawImage(rect.topLeft() + QPointF((rect.width() - rect.height()) / 2, 0), small);
        painter.restore();
        return;
    }
    const qreal scale = rect.height() / kCardBackSize.height();
    painter.translate(rect.left() + (rect.width() - kCardBackSize.width() * scale) / 2, rect.top());
    painter.scale(scale, scale);
    drawCardBack(painter);
    painter.restore();
}

// Whether QIcon::pixmap(size, ratio) hands QIconEngine::scaledPixmap() the size already
// multiplied by the ratio (Qt 6.4 does) or the logical size (Qt 6.8 does, and says so in
// the function's documentation). Qt is asked once, so the icon comes out right with
// whichever library the game runs on, including those between the two.
bool scaledPixmapGetsDevicePixels()
{
    class Probe final : public QIconEngine
    {
    public:
        explicit Probe(QSize& asked) : m_asked(asked) {}
        void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
        QIconEngine* clone() const override { return new Probe(m_asked); }
        QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override
        {
            m_asked = size;
            return {};
        }

    private:
        QSize& m_asked;
    };
    static const bool devicePixels = [] {
        QSize asked;
        QIcon(new Probe(asked)).pixmap(QSize(8, 8), 2.0);
        return asked == QSize(16, 16);
    }();
    return devicePixels;
}

// The window icon, painted at whatever size and density the desktop asks for, so it is
// sharp everywhere and costs nothing until it is first shown. Every pixmap is drawn at
// its own number of device pixels: a pixmap made at a ratio and then scaled would show
// the wrong variant.
class CardBackIconEngine final : public QIconEngine
{
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        drawIcon(*painter, rect, rect.height() * ratio);
    }

    // Qt asks for a plain pixmap only at ratio 1, where logical and device pixels agree.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return made(size, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        return made(scaledPixmapGetsDevicePixels() ? size : size * scale, scale);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }

    QString key() const override { return QStringLiteral("assets.cardback"); }
    QIconEngine* clone() const override { return new CardBackIconEngine(*this); }

private:
    // A square pixmap `deviceSize` pixels across, marked with the ratio it is shown at.
    QPixmap made(QSize deviceSize, qreal ratio)
    {
        if (deviceSize.isEmpty())
            return {};
        const int side = std::min(deviceSize.width(), deviceSize.height());
        const std::pair<int, qreal> key{side, ratio};
        if (const auto found = m_made.constFind(key); found != m_made.constEnd())
            return *found;
        QImage image = paint::canvas(QSize(side, side), 1.0);
        QPainter painter(&image);
        drawIcon(painter, QRectF(0, 0, side, side), side);
        painter.end();
        image.setDevicePixelRatio(ratio);
        const QPixmap pixmap = paint::toPixmap(std::move(image));
        m_made.insert(key, pixmap);
        return pixmap;
    }

    QHash<std::pair<int, qreal>, QPixmap> m_made;
};

// People seen across the table: heads and shoulders in shadow, each with a warm rim of
// lamp light on the side towards the light.
struct Sitter
{
    QPointF head;
    qreal size;
    int hat; // 0 none, 1 fedora, 2 wide brim, 3 hair in a bun
    bool lightFromLeft;
};

// Every part is drawn clockwise, so that one path filled by winding holds all of them.
QPainterPath sitterShape(const Sitter& sitter)
{
    const qreal r = sitter.size;
    const qreal x = sitter.head.x();
    const qreal y = sitter.head.y();
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addEllipse(sitter.head, r * 0.8, r);
    shape.moveTo(x + r * 0.45, y + r * 0.7);
    shape.lineTo(x + r * 0.5, y + r * 1.25);
    shape.cubicTo(x + r * 2.6, y + r * 1.4, x + r * 3.0, y + r * 2.2, x + r * 3.1, y + r * 5);
    shape.lineTo(x - r * 3.1, y + r * 5);
    shape.cubicTo(x - r * 3.0, y + r * 2.2, x - r * 2.6, y + r * 1.4, x - r * 0.5, y + r * 1.25);
    shape.lineTo(x - r * 0.45, y + r * 0.7);
    shape.closeSubpath();
    switch (sitter.hat) {
    case 1:
        shape.addRoundedRect(QRectF(x - r * 0.75, y - r * 1.35, r * 1.5, r * 0.9), r * 0.3,
                             r * 0.3);
        shape.addEllipse(QPointF(x, y - r * 0.5), r * 1.45, r * 0.25);
        break;
    case 2:
        shape.addEllipse(QPointF(x, y - r * 0.95), r * 0.7, r * 0.55);
        shape.addEllipse(QPointF(x, y - r * 0.5), r * 1.9, r * 0.28);
        break;
    case 3:
        shape.addEllipse(QPointF(x, y - r * 1.15), r * 0.45, r * 0.4);
        shape.addEllipse(QPointF(x, y - r * 0.1), r * 0.95, r * 1.05);
        break;
    default:
        break;
    }
    return shape;
}

void drawSitters(QPainter& painter, const std::vector<Sitter>& sitters)
{
    QPainterPath rims;
    QPainterPath bodies;
    rims.setFillRule(Qt::WindingFill);
    bodies.setFillRule(Qt::WindingFill);
    for (const Sitter& sitter : sitters) {
        const QPainterPath shape = sitterShape(sitter);
        rims.addPath(shape.translated(sitter.lightFromLeft ? -1.6 : 1.6, -1.0));
        bodies.addPath(shape);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 96, 56));
    painter.drawPath(rims);
    painter.setBrush(QColor(10, 7, 9));
    painter.drawPath(bodies);
}

void drawChips(QPainter& painter, QPointF base, int count, QColor colour)
{
    for (int i = 0; i < count; ++i) {
        const QRectF chip(base.x() - 7, base.y() - i * 2.6 - 3, 14, 5);
        painter.setPen(QPen(colour.darker(170), 0.6));
        painter.setBrush(colour);
        painter.drawEllipse(chip);
        painter.setPen(QPen(QColor(255, 255, 255, 150), 0.8, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(chip.adjusted(2, 1, -2, -1));
    }
}

void drawNeonSign(QPainter& painter)
{
    const QRectF panel(236, 10, 328, 74);
    QLinearGradient board(0, panel.top(), 0, panel.bottom());
    board.setColorAt(0, QColor(24, 18, 30));
    board.setColorAt(1, QColor(10, 8, 14));
    painter.setPen(QPen(QColor(60, 50, 66), 2));
    painter.setBrush(board);
    painter.drawRoundedRect(panel, 10, 10);
    // Mounting bolts.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 100, 110));
    for (const QPointF& bolt :
         {panel.topLeft() + QPointF(9, 9), panel.topRight() + QPointF(-9, 9),
          panel.bottomLeft() + QPointF(9, -9), panel.bottomRight() + QPointF(-9, -9)})
        painter.drawEllipse(bolt, 2.2, 2.2);

    // A cyan tube around the board and the name in pink script.
    QPainterPath frame;
    frame.addRoundedRect(panel.adjusted(7, 7, -7, -7), 7, 7);
    QPainterPathStroker tube;
    tube.setWidth(3);
    paint::glow(painter, tube.createStroke(frame), QColor(0, 220, 255, 255), 7, 2);
    painter.setPen(QPen(QColor(120, 240, 255), 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    painter.setPen(QPen(QColor(230, 255, 255), 0.8));
    painter.drawPath(frame);

    const QFont font = paint::fitFont(paint::scriptFont(64), {kMaker}, QSizeF(270, 52));
    const QRectF textBox = panel.adjusted(14, 10, -14, -8);
    const QPainterPath name = paint::textPath(kMaker, font, textBox);
    // Soft wash of light on the wall behind the sign.
    painter.save();
    painter.translate(panel.center());
    painter.scale(1, 0.45);
    QRadialGradient wash(QPointF(0, 0), 300);
    wash.setColorAt(0, QColor(255, 40, 170, 60));
    wash.setColorAt(1, QColor(255, 40, 170, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawEllipse(QPointF(0, 0), 300, 300);
    painter.restore();
    paint::glow(painter, name, QColor(255, 40, 180, 220), 10, 1.6);
    // The tube: a pale, white-hot core inside a strong pink edge.
    paint::glow(painter, name, QColor(255, 60, 196, 255), 2.4, 3);
    paint::drawText(painter, kMaker, font, textBox, Qt::AlignCenter, QColor(255, 196, 240));
}

void drawTitle(QPainter& painter)
{
    const QString title = QString::fromUtf8(program::kName);
    const QRectF box(30, 92, 740, 84);
    const QFont font = paint::fitFont(paint::displayFont(72), {title}, box.size() - QSizeF(10, 10));
    const QPainterPath words = paint::textPath(title, font, box);
    paint::glow(painter, words.translated(3, 4), QColor(0, 0, 0, 230), 2.5); // its shadow
    paint::glow(painter, words, QColor(40, 255, 90, 70), 9);
    // A tight dark halo edges the letters: at this size it reads as an outline, and
    // costs far less than stroking them.
    paint::glow(painter, words, QColor(0, 30, 8, 255), 2, 3);
    const QRectF ink = words.boundingRect();
    QLinearGradient green(0, ink.top(), 0, ink.bottom());
    green.setColorAt(0, QColor(170, 255, 140));
    green.setColorAt(0.45, QColor(40, 215, 70));
    green.setColorAt(1, QColor(0, 120, 36));
    paint::drawText(painter, title, font, box, Qt::AlignCenter, green);
}

} // namespace

QPixmap cardBack(qreal devicePixelRatio)
{
    QImage image = paint::canvas(kCardBackSize, devicePixelRatio);
    QPainter painter(&image);
    paint::prepare(painter);
    drawCardBack(painter);
    // Texture for the felt and the border alike, kept off the rounded corners.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    paint::speckle(painter, QRectF(QPointF(0, 0), QSizeF(kCardBackSize)), 0.08);
    painter.end();
    return paint::toPixmap(std::move(image));
}

QIcon windowIcon()
{
    return QIcon(new CardBackIconEngine);
}

QPixmap background(qreal devicePixelRatio)
{
    const qreal width = kBackgroundSize.width();
    const qreal height = kBackgroundSize.height();
    QImage image = paint::canvas(kBackgroundSize, devicePixelRatio, Qt::black);
    QPainter painter(&image);
    paint::prepare(painter);

    // The wall: dark, warm, with faint stripes of old wallpaper.
    QLinearGradient wall(0, 0, 0, 360);
    wall.setColorAt(0, QColor(20, 12, 20));
    wall.setColorAt(1, QColor(46, 26, 22));
    painter.fillRect(QRectF(0, 0, width, 360), wall);
    QLinearGradient stripes(0, 0, 36, 0);
    stripes.setSpread(QGradient::RepeatSpread);
    stripes.setColorAt(0, QColor(255, 220, 180, 0));
    stripes.setColorAt(0.2, QColor(255, 220, 180, 9));
    stripes.setColorAt(0.4, QColor(255, 220, 180, 0));
    painter.fillRect(QRectF(0, 0, width, 360), stripes);
    painter.fillRect(QRectF(0, 236, width, 3), QColor(120, 80, 50, 60));

    // Wall lamps at both sides.
    for (qreal x : {44.0, 756.0}) {
        QRadialGradient light(QPointF(x, 200), 150);
        light.setColorAt(0, QColor(255, 190, 110, 120));
        light.setColorAt(1, QColor(255, 190, 110, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawEllipse(QPointF(x, 200), 150, 150);
        QPainterPath shade;
        shade.moveTo(x - 12, 206);
        shade.lineTo(x - 7, 190);
        shade.lineTo(x + 7, 190);
        shade.lineTo(x + 12, 206);
        shade.closeSubpath();
        painter.setBrush(QColor(250, 210, 150));
        painter.drawPath(shade);
        painter.setBrush(QColor(120, 90, 50));
        painter.drawRect(QRectF(x - 2, 206, 4, 12));
    }

    drawNeonSign(painter);
    drawTitle(painter);

    // The players behind the far side of the table.
    drawSitters(painter, {{{52, 276}, 19, 2, false},
                          {{200, 262}, 20, 1, false},
                          {{606, 264}, 20, 3, true},
                          {{752, 280}, 19, 0, true}});

    // The table: a long oval whose near end lies below the picture.
    const QPointF tableCentre(400, 660);
    // The padded rail is only the ring around the cloth, so no pixel is filled twice.
    QPainterPath rail;
    rail.addEllipse(tableCentre, 720, 352);
    rail.addEllipse(tableCentre, 688, 320);
    QRadialGradient leather(QPointF(400, 330), 420);
    leather.setColorAt(0, QColor(70, 40, 30));
    leather.setColorAt(1, QColor(24, 12, 10));
    painter.setPen(QPen(QColor(8, 4, 4), 2));
    painter.setBrush(leather);
    painter.drawPath(rail);
    painter.setPen(QPen(QColor(255, 200, 150, 60), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(tableCentre, 716, 348);

    // The cloth, brightest where the lamp above the table falls on it.
    QPainterPath felt;
    felt.addEllipse(tableCentre, 690, 322);
    QRadialGradient cloth(QPointF(400, 440), 470);
    cloth.setColorAt(0, QColor(40, 138, 74));
    cloth.setColorAt(0.6, QColor(16, 86, 44));
    cloth.setColorAt(1, QColor(6, 44, 24));
    painter.setPen(QPen(QColor(90, 60, 30), 3));
    painter.setBrush(cloth);
    painter.drawPath(felt);
    painter.setPen(QPen(QColor(230, 200, 120, 70), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(tableCentre, 610, 250);

    // What the players have in front of them.
    drawChips(painter, QPointF(40, 400), 5, QColor(180, 20, 30));
    drawChips(painter, QPointF(58, 404), 3, QColor(30, 60, 170));
    drawChips(painter, QPointF(742, 402), 6, QColor(30, 120, 40));
    drawChips(painter, QPointF(760, 406), 4, QColor(220, 220, 210));

    // The board where the game says what happens, set into the far rail.
    const QRectF board(124, 324, 552, 56);
    QLinearGradient brass(0, board.top(), 0, board.bottom());
    brass.setColorAt(0, QColor(226, 186, 100));
    brass.setColorAt(0.5, QColor(150, 110, 40));
    brass.setColorAt(1, QColor(96, 66, 20));
    painter.setPen(QPen(QColor(40, 26, 8), 1.5));
    painter.setBrush(brass);
    painter.drawRoundedRect(board, 9, 9);
    const QRectF plate = board.adjusted(5, 5, -5, -5);
    QLinearGradient ivory(0, plate.top(), 0, plate.bottom());
    ivory.setColorAt(0, QColor(246, 236, 206));
    ivory.setColorAt(1, QColor(214, 196, 156));
    painter.setPen(QPen(QColor(90, 64, 24), 1));
    painter.setBrush(ivory);
    painter.drawRoundedRect(plate, 6, 6);

    // The near rail, where the player's name and credits sit.
    QPainterPath nearRail;
    nearRail.moveTo(0, 562);
    nearRail.quadTo(400, 538, width, 562);
    nearRail.lineTo(width, height);
    nearRail.lineTo(0, height);
    nearRail.closeSubpath();
    QLinearGradient pad(0, 545, 0, height);
    pad.setColorAt(0, QColor(64, 36, 26));
    pad.setColorAt(0.25, QColor(36, 20, 14));
    pad.setColorAt(1, QColor(14, 8, 6));
    painter.setPen(QPen(QColor(255, 200, 150, 70), 1.5));
    painter.setBrush(pad);
    painter.drawPath(nearRail);

    // The backs of the players on this side, at the corners of the view.
    drawSitters(painter, {{{26, 500}, 28, 0, true}, {{782, 504}, 28, 1, false}});

    // Dusk in the corners.
    painter.setPen(Qt::NoPen);
    QRadialGradient dusk(QPointF(400, 330), 560);
    dusk.setColorAt(0.55, QColor(0, 0, 0, 0));
    dusk.setColorAt(1, QColor(0, 0, 0, 150));
    painter.setBrush(dusk);
    painter.drawRect(QRectF(0, 0, width, height));
    paint::speckle(painter, QRectF(0, 0, width, height), 0.05);
    painter.end();
    return paint::toPixmap(std::move(image));
}

} // namespace assets::painters
