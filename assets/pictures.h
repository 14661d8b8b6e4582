#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <vector>

namespace assets {

// A fixed, ordered set of pictures, numbered from 1.
class PictureList
{
public:
    PictureList() = default;
    explicit PictureList(std::vector<QPixmap> pictures) : m_pictures(std::move(pictures)) {}

    const QPixmap& picture(int n) const { return m_pictures.at(static_cast<std::size_t>(n - 1)); }
    int count() const { return static_cast<int>(m_pictures.size()); }

private:
    std::vector<QPixmap> m_pictures;
};

// Every picture the windows show. Sizes are in logical pixels; the pixmaps are made
// at the screen's device pixel ratio so they stay sharp on dense screens.
struct Pictures
{
    std::array<PictureList, 4> ilSuit;  // by suit: 0 spades, 1 diamonds, 2 clubs, 3 hearts
    PictureList ilCaption;              // 13 status lines, 420 x 40
    PictureList ilChartLeft;            // 6 pay charts, 180 x 100
    PictureList ilChartRight;           // 6 pay charts, 180 x 100
    PictureList ilOther;                // 7 button faces and panels
    QPixmap cardBack;                   // 80 x 108
    QPixmap background;                 // 800 x 600
    QIcon windowIcon;                   // 32 x 32
    QPixmap aboutLogo;                  // 94 x 55
    QPixmap aboutTitle;                 // 150 x 59
    QPixmap farewell;                   // 400 x 300
};

// Made on first use, at the primary screen's device pixel ratio. Needs a QGuiApplication.
const Pictures& pictures();

// Makes a fresh set at the given device pixel ratio (the contact sheet and tests use it).
Pictures makePictures(qreal devicePixelRatio);

// The element of the card deck drawing that shows a card: "club_1" ... "spade_king".
QString cardElementName(int suit, int value);

} // namespace assets
