// The pictures of the About window and of the farewell window.

#include "program.h"

#include "assets/painters.h"
#include "assets/painting.h"
#include "assets/web_pages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace assets::painters {

namespace {

// The game's name for the farewell banner, made once from program::kName read as UTF-8.
const QString kGameName = QString::fromUtf8(program::kName);

// Fills the whole size with a radial green gradient that is brightest just above the middle and
// darkest at the rim, then lays a faint speckle over it. For the 400 × 300 farewell picture the
// centre is (200, 135) and the radius 280, so the corners fall on the outermost colour.
void drawFelt(QPainter& painter, QSizeF size)
{
    const QRectF all(QPointF(0, 0), size);
    QRadialGradient felt(QPointF(size.width() / 2, size.height() * 0.45), size.width() * 0.7);
    felt.setColorAt(0, QColor(30, 136, 68));
    felt.setColorAt(0.7, QColor(12, 88, 42));
    felt.setColorAt(1, QColor(4, 46, 22));
    painter.fillRect(all, felt);
    paint::speckle(painter, all, 0.09);
}

// A ribbon with folded ends, carrying a line of words.
void drawBanner(QPainter& painter, const QRectF& band, const QString& words)
{
    const qreal fold = 14;
    const QColor ribbon(176, 18, 30);
    const QColor back = ribbon.darker(180);
    // Both tails are painted before the face, so the face hides their inner ends; dir = -1 mirrors
    // the left tail. Each tail runs from 6 px inside the band to fold + 12 px outside it, with its
    // notch fold px out at mid height, and all of it sits 7 px lower than the band. For the
    // farewell band, whose left edge is at 64, the left tail spans x 70 to 38 with the notch at
    // 50.
    for (int side = 0; side < 2; ++side) {
        const qreal x = side == 0 ? band.left() : band.right();
        const qreal dir = side == 0 ? -1 : 1;
        QPainterPath tail;
        tail.moveTo(x - dir * 6, band.top() + 7);
        tail.lineTo(x + dir * (fold + 12), band.top() + 7);
        tail.lineTo(x + dir * fold, band.center().y() + 7);
        tail.lineTo(x + dir * (fold + 12), band.bottom() + 7);
        tail.lineTo(x - dir * 6, band.bottom() + 7);
        tail.closeSubpath();
        painter.setPen(QPen(QColor(40, 0, 4), 1));
        painter.setBrush(back);
        painter.drawPath(tail);
    }
    QLinearGradient face(0, band.top(), 0, band.bottom());
    face.setColorAt(0, ribbon.lighter(135));
    face.setColorAt(0.5, ribbon);
    face.setColorAt(1, ribbon.darker(130));
    painter.setPen(QPen(QColor(60, 0, 6), 1));
    painter.setBrush(face);
    painter.drawRect(band);
    // Two thin gold lines run 3 px inside the band's top and bottom edges.
    painter.setPen(QPen(QColor(240, 200, 110), 1));
    painter.drawLine(band.topLeft() + QPointF(0, 3), band.topRight() + QPointF(0, 3));
    painter.drawLine(band.bottomLeft() - QPointF(0, 3), band.bottomRight() - QPointF(0, 3));
    // The words shrink to fit the band less 20 px across and 12 px down; the farewell band of 272
    // × 30 leaves 252 × 18.
    const QFont font =
        paint::fitFont(paint::displayFont(22), {words}, band.size() - QSizeF(20, 12));
    paint::drawText(painter, words, font, band, Qt::AlignCenter, QColor(255, 244, 220),
                    QColor(70, 0, 8), 1);
}

} // namespace

QPixmap aboutLogo(qreal devicePixelRatio)
{
    const QSize size(94, 55);
    QImage image = paint::canvas(size, devicePixelRatio);
    QPainter painter(&image);
    paint::prepare(painter);
    const QRectF name(2, 8, 90, 28);
    // The font is fitted to 84 × 26, a little inside the 90 × 28 name box.
    const QFont font = paint::fitFont(paint::displayFont(26, true), {kMaker}, QSizeF(84, 26));
    // A swoosh under the name, thick in the middle and pointed at both ends.
    QPainterPath swoosh;
    // The swoosh runs out along its upper edge and back along a lower one, and the two curves meet
    // at (6, 44) and (90, 40), so it tapers to a point at each end. It is painted before the name,
    // so the letters lie over it.
    swoosh.moveTo(6, 44);
    swoosh.cubicTo(30, 36, 62, 35, 90, 40);
    swoosh.cubicTo(62, 39, 32, 42, 6, 44);
    swoosh.closeSubpath();
    // The gradient spans y 34 to 46, the full height of the swoosh.
    QLinearGradient gold(0, 34, 0, 46);
    gold.setColorAt(0, QColor(255, 236, 80));
    gold.setColorAt(1, QColor(230, 140, 0));
    paint::fillOutlined(painter, swoosh, gold, QColor(40, 24, 0), 1);
    QLinearGradient yellow(0, name.top() + 4, 0, name.bottom() - 4);
    yellow.setColorAt(0, QColor(255, 250, 140));
    yellow.setColorAt(0.5, QColor(255, 226, 0));
    yellow.setColorAt(1, QColor(240, 170, 0));
    paint::drawText(painter, kMaker, font, name, Qt::AlignCenter, yellow, QColor(50, 30, 0), 1.5);
    // The painter has to be ended before the image is handed over to become a pixmap.
    painter.end();
    return paint::toPixmap(std::move(image));
}

QPixmap aboutTitle(qreal devicePixelRatio)
{
    const QSize size(150, 59);
    QImage image = paint::canvas(size, devicePixelRatio);
    QPainter painter(&image);
    paint::prepare(painter);
    const QStringList lines{QStringLiteral("Deuces Wild"), QStringLiteral("Video Poker")};
    // One font is fitted to both lines together, so both come out at the size the larger line
    // allows.
    const QFont font = paint::fitFont(paint::displayFont(26, true), lines, QSizeF(140, 23));
    for (int i = 0; i < lines.size(); ++i) {
        // The boxes sit 27.5 apart, at y 3 and y 30.5, each 26 tall, which leaves 1.5 px between
        // them within the 59 px height.
        const QRectF box(4, 3 + i * 27.5, 142, 26);
        QLinearGradient green(0, box.top() + 2, 0, box.bottom() - 2);
        green.setColorAt(0, QColor(220, 255, 120));
        green.setColorAt(0.6, QColor(160, 220, 30));
        green.setColorAt(1, QColor(110, 170, 10));
        paint::drawText(painter, lines.at(i), font, box, Qt::AlignCenter, green, QColor(20, 34, 0),
                        1.5);
    }
    painter.end();
    return paint::toPixmap(std::move(image));
}

QPixmap farewell(qreal devicePixelRatio, const QPixmap& cardBack)
{
    const QSize size(400, 300);
    QImage image = paint::canvas(size, devicePixelRatio);
    QPainter painter(&image);
    paint::prepare(painter);
    drawFelt(painter, size);

    // A gold line just inside the edge frames the felt like a table's inlay.
    painter.setPen(QPen(QColor(230, 196, 110, 170), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The frame spans x 5 to 394 and y 5 to 295.
    painter.drawRoundedRect(QRectF(5, 5, 389, 290), 8, 8);

    // The maker's name, large, in gold.
    const QRectF top(16, 10, 368, 58);
    const QFont big = paint::fitFont(paint::displayFont(60), {kMaker}, top.size() - QSizeF(10, 6));
    // The name is also taken as a path, so its shadow and dark rim can be blurred from the
    // letters' own shape before the gold goes on top.
    const QPainterPath name = paint::textPath(kMaker, big, top);
    paint::glow(painter, name.translated(2.5, 3), QColor(0, 0, 0, 160), 2.5); // its shadow
    // A dark glow with gain 3 firms into a hard rim round the letters. That rim serves as the
    // name's outline, because the gold drawText below draws none.
    paint::glow(painter, name, QColor(40, 24, 0, 255), 2, 3);
    QLinearGradient gold(0, top.top() + 6, 0, top.bottom() - 6);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(0.5, QColor(240, 190, 50));
    gold.setColorAt(1, QColor(180, 120, 20));
    paint::drawText(painter, kMaker, big, top, Qt::AlignCenter, gold);

    drawBanner(painter, QRectF(64, 74, 272, 30), kGameName);

    // The thanks, in white, in the middle.
    const QString thanks = QStringLiteral("Thank You For Playing!");
    const QFont line = paint::fitFont(paint::displayFont(28), {thanks}, QSizeF(340, 30));
    const QRectF thanksBox(20, 120, 360, 40);
    // Each line is drawn twice: first a translucent black copy offset down and right as its
    // shadow, then the lettering itself on top.
    paint::drawText(painter, thanks, line, thanksBox.translated(2, 2), Qt::AlignCenter,
                    QColor(0, 0, 0, 130));
    paint::drawText(painter, thanks, line, thanksBox, Qt::AlignCenter, Qt::white, QColor(0, 40, 16),
                    1);

    // The invitation (the farewell window puts its "Visit" button just right of it),
    // what the site offers, and where it is.
    const QString invite = QStringLiteral("Come see us online!");
    const QFont inviteFont = paint::fitFont(paint::displayFont(17), {invite}, QSizeF(148, 18));
    const QRectF inviteBox(12, 184, 150, 25);
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    paint::drawText(painter, invite, inviteFont, inviteBox.translated(1.5, 1.5), left,
                    QColor(0, 0, 0, 130));
    paint::drawText(painter, invite, inviteFont, inviteBox, left, QColor(255, 236, 40),
                    QColor(40, 30, 0), 0.8);

    // Both lines share one font fitted to 270 × 14 and sit 19 px apart, at y 218 and 237; the
    // second line, the web host, takes the invitation's yellow.
    const QStringList offers{QStringLiteral("Free card games, news and updates:"),
                             QString(kWebHost)};
    const QFont small = paint::fitFont(paint::plainFont(13), offers, QSizeF(270, 14));
    for (int i = 0; i < offers.size(); ++i) {
        const QRectF box(14, 218 + i * 19, 280, 17);
        paint::drawText(painter, offers.at(i), small, box.translated(1, 1), left,
                        QColor(0, 0, 0, 140));
        paint::drawText(painter, offers.at(i), small, box, left,
                        i == 0 ? QColor(236, 246, 236) : QColor(255, 236, 40));
    }

    // The maker's logo on a card, lower right, clear of the "Exit" button.
    painter.save();
    // The origin moves to the card's centre before the rotation, so the card turns 8 degrees about
    // its own middle; cardRect is centred on that origin.
    painter.translate(344, 214);
    painter.rotate(-8);
    const QRectF cardRect(-30, -40.5, 60, 81);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // The shadow is the card's shape moved 3 px right and 4 px down. It is drawn first, so the
    // card covers all of it but its edge.
    painter.drawRoundedRect(cardRect.translated(3, 4), 5, 5);
    // The 60 × 81 rectangle shows the 80 × 108 card back at three quarters of its size.
    painter.drawPixmap(cardRect, cardBack, QRectF(QPointF(0, 0), cardBack.size()));
    // restore drops the translation and rotation before the painter ends.
    painter.restore();
    painter.end();
    return paint::toPixmap(std::move(image));
}

} // namespace assets::painters
