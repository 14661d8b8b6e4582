/*
 * Names the deck elements and stored resources of cards, loads the stored PNG faces and brings
 * them to the screen's pixel ratio, and paints a plain face when no stored face fits. cardFace
 * ties these together: it looks up the resource by cardElementName, accepts it only at exactly
 * kCardFaceSize times kStoredFaceRatio, and otherwise falls back to plainCardFace.
 */
#include "assets/card_faces.h"

#include "assets/painting.h"
#include "cards/card.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <cmath>
#include <utility>

namespace assets {

namespace {

// An ace is "A", court cards are J, Q and K, and other values show their number.
QString rankText(int value)
{
    switch (value) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(value);
    }
}

} // namespace

QString cardElementName(int suit, int value)
{
    static const char* const kSuits[] = {"spade", "diamond", "club", "heart"};
    // kSuits is indexed only after cards::isCard accepts the pair; suit 0 is spade, 1 diamond, 2
    // club and 3 heart. Aces keep their number, as in "heart_1".
    if (!cards::isCard(suit, value))
        return {};
    const QString prefix = QLatin1String(kSuits[suit]) + u'_';
    switch (value) {
    case 11:
        return prefix + QStringLiteral("jack");
    case 12:
        return prefix + QStringLiteral("queen");
    case 13:
        return prefix + QStringLiteral("king");
    default:
        return prefix + QString::number(value);
    }
}

QString cardFaceResource(int suit, int value)
{
    const QString name = cardElementName(suit, value);
    if (name.isEmpty())
        return {};
    return QStringLiteral(":/card-faces/") + name + QStringLiteral(".png");
}

QPixmap cardFace(int suit, int value, qreal devicePixelRatio)
{
    const QString resource = cardFaceResource(suit, value);
    QImage stored;
    if (!resource.isEmpty())
        stored.load(resource, "PNG");
    // Anything other than 154 × 216 pixels, including a resource that failed to load, gets the
    // plain face.
    if (stored.size() != kCardFaceSize * kStoredFaceRatio)
        return paint::toPixmap(plainCardFace(suit, value, devicePixelRatio));
    return storedFaceAt(std::move(stored), devicePixelRatio);
}

QPixmap storedFaceAt(QImage stored, qreal devicePixelRatio)
{
    // At ratio 1.25 the face becomes ceil(96.25) × ceil(135) = 97 × 135 pixels; at the stored
    // ratio it is left untouched.
    if (!qFuzzyCompare(devicePixelRatio, kStoredFaceRatio)) {
        // The same device size as the painted pictures get at this ratio.
        const QSize device(qCeil(kCardFaceSize.width() * devicePixelRatio),
                           qCeil(kCardFaceSize.height() * devicePixelRatio));
        stored = stored.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    stored.setDevicePixelRatio(devicePixelRatio);
    return paint::toPixmap(std::move(stored));
}

QImage plainCardFace(int suit, int value, qreal devicePixelRatio)
{
    QImage image = paint::canvas(kCardFaceSize, devicePixelRatio);
    QPainter painter(&image);
    paint::prepare(painter);
    // The inset of half a pixel keeps the 1 px border wholly inside the picture.
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(kCardFaceSize)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 5, 5);

    const bool known = cards::isCard(suit, value);
    // An unknown card gets the bare white card.
    if (!known) {
        painter.end();
        return image;
    }
    const QColor ink = paint::isRedSuit(suit) ? QColor(200, 20, 20) : QColor(20, 20, 20);
    const QString rank = rankText(value);
    const QPainterPath symbol = paint::suitShape(suit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);

    // Rank and a small suit in the top-left corner, and the same turned round.
    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        if (corner == 1) {
            // Turning about the card's centre puts the second index in the bottom-right corner,
            // upside down.
            painter.translate(card.center());
            painter.rotate(180);
            painter.translate(-card.center());
        }
        const QRectF index(3, 3, 14, 16);
        // The two-digit "10" gets a smaller font so it fits the 14 px wide index.
        paint::drawText(painter, rank, paint::plainFont(value == 10 ? 12 : 15), index,
                        Qt::AlignCenter, ink);
        // The suit shape is about one unit across, centred on the origin; scaled by 11 and moved
        // to (10, 27), it sits under the rank.
        painter.drawPath(QTransform::fromTranslate(10, 27).scale(11, 11).map(symbol));
        painter.restore();
    }

    const QPointF middle = card.center();
    if (value > 10) {
        // For court cards the frame runs from (17.5, 22.5) to (59.5, 85.5), with the rank at its
        // top and the suit 15 px above its bottom.
        const QRectF frame = card.adjusted(17, 22, -17, -22);
        painter.setPen(QPen(ink, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        paint::drawText(painter, rank, paint::displayFont(30),
                        QRectF(frame.left(), frame.top() + 4, frame.width(), 34), Qt::AlignCenter,
                        ink);
        painter.drawPath(
            QTransform::fromTranslate(middle.x(), frame.bottom() - 15).scale(20, 20).map(symbol));
    } else {
        // Other cards show one suit symbol, scaled by 36, at the card's centre.
        painter.drawPath(
            QTransform::fromTranslate(middle.x(), middle.y()).scale(36, 36).map(symbol));
    }
    painter.end();
    return image;
}

} // namespace assets
