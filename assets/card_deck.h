#pragma once

#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace assets {

// The card faces. They come from a deck drawing in the SVG-cards layout (one group per
// card, named like "heart_queen", whose first child places the shared card outline
// "base"). The drawing is read on the first face asked for, and one renderer serves
// every face after that. A face the drawing cannot give is drawn plainly instead.
class CardDeck
{
public:
    explicit CardDeck(QString file);
    ~CardDeck();
    CardDeck(const CardDeck&) = delete;
    CardDeck& operator=(const CardDeck&) = delete;

    // The face of the card, kCardFaceSize logical pixels at the given ratio.
    QPixmap face(int suit, int value, qreal devicePixelRatio);

    // True once the drawing has been read and holds card faces.
    bool usable();

private:
    void load();
    QPixmap deckFace(const QString& element, qreal devicePixelRatio);

    QString m_file;
    bool m_loaded = false;
    std::unique_ptr<QSvgRenderer> m_renderer;
    // Where each card's outline lies in the drawing; the element's own bounds are
    // useless for this because they include the full line boxes of the corner letters.
    QHash<QString, QRectF> m_cardRects;
};

// A clean face with rank and suit in the corners and suit symbols in the middle, for
// when no deck drawing is at hand.
QPixmap plainCardFace(int suit, int value, qreal devicePixelRatio);

} // namespace assets
