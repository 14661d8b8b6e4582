#pragma once

// Drawing the card faces from a deck drawing. Only the build uses this (it stores the
// faces with the program, see card_faces.h), with the tools and tests that look at it.

#include "assets/card_faces.h"
#include "runtime/status.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class QSvgRenderer;

namespace assets {

// A deck drawing in the SVG-cards layout (one group per card, named like "heart_queen",
// whose first child places the shared card outline "base"). The drawing is read on the
// first face asked for, and one renderer serves every face after that.
class CardDeck
{
public:
    explicit CardDeck(QString file);
    ~CardDeck();
    CardDeck(const CardDeck&) = delete;
    CardDeck& operator=(const CardDeck&) = delete;

    // The face of the card, kCardFaceSize logical pixels at the given ratio, with the
    // card's outline on the picture's edges; the plain face when the drawing cannot give
    // it.
    QImage face(int suit, int value, qreal devicePixelRatio);

    // True when the drawing gives the card's face.
    bool hasFace(int suit, int value);

    // True once the drawing has been read and holds card faces.
    bool usable();

private:
    void load();
    QRectF cardRect(const QString& element) const;

    QString m_file;
    bool m_loaded = false;
    std::unique_ptr<QSvgRenderer> m_renderer;
    // Where each card's outline lies in the drawing; the element's own bounds are
    // useless for this because they include the full line boxes of the corner letters.
    QHash<QString, QRectF> m_cardRects;
};

// Writes the face of every card at kStoredFaceRatio into the folder (made if need be),
// as PNG files named after cardElementName(). A face the deck cannot give is drawn
// plainly, so that a missing or broken deck still gives a playable game; their names
// are added to `plain`.
runtime::Status writeCardFaces(CardDeck& deck, const QString& folder, QStringList& plain);

} // namespace assets
