#pragma once

// The card faces as the game shows them. They are drawn from the deck drawing when the
// game is built (tools/render_faces.cpp) and come with the program as PNG resources at
// twice their logical size, so the game never reads the drawing itself: the parsed
// drawing alone raised its peak memory by about 6 MB at the first deal.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace assets {

// Size of every card face, in logical pixels.
inline constexpr QSize kCardFaceSize{77, 108};

// The device pixel ratio the faces are stored at: sharp on dense screens, and smooth
// when scaled down for ordinary ones.
inline constexpr qreal kStoredFaceRatio = 2.0;

// The element of the card deck drawing that shows a card: "club_1" ... "spade_king".
// The stored faces carry the same names. Empty for a card that does not exist.
QString cardElementName(int suit, int value);

// The resource holding the stored face of a card.
QString cardFaceResource(int suit, int value);

// The face of a card, kCardFaceSize logical pixels at the given ratio, from its stored
// picture; the plain face when the program lacks it.
QPixmap cardFace(int suit, int value, qreal devicePixelRatio);

// A stored face (kCardFaceSize at kStoredFaceRatio) brought to the given ratio as the
// game shows it.
QPixmap storedFaceAt(QImage stored, qreal devicePixelRatio);

// A clean face with rank and suit in the corners and suit symbols in the middle, for
// when no deck drawing is at hand.
QImage plainCardFace(int suit, int value, qreal devicePixelRatio);

} // namespace assets
