#pragma once

#include "assets/card_faces.h"
#include "cards/hand_classes.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <type_traits>
#include <vector>

namespace assets {

// A fixed, ordered set of pictures, numbered from 1.
class PictureList
{
public:
    // Makes picture n (1-based) the first time it is asked for.
    using Maker = std::function<QPixmap(int n)>;

    PictureList() = default;
    explicit PictureList(std::vector<QPixmap> pictures)
        : m_pictures(std::move(pictures)), m_made(m_pictures.size(), true)
    {
    }
    // A list whose pictures are made on first use, so that start-up does not pay for
    // pictures that a session may never show (most of the 52 card faces).
    PictureList(int count, Maker make)
        : m_pictures(static_cast<std::size_t>(count)), m_made(m_pictures.size(), false),
          m_make(std::move(make))
    {
    }

    template <typename Number>
    requires std::is_enum_v<Number>
    const QPixmap& picture(Number n) const { return picture(static_cast<int>(n)); }
    const QPixmap& picture(int n) const
    {
        const auto i = static_cast<std::size_t>(n - 1);
        if (!m_made.at(i)) {
            m_pictures[i] = m_make(n);
            m_made[i] = true;
        }
        return m_pictures[i];
    }
    int count() const { return static_cast<int>(m_pictures.size()); }

private:
    mutable std::vector<QPixmap> m_pictures;
    mutable std::vector<bool> m_made;
    Maker m_make;
};

// The pictures of Pictures::tableParts.
enum class TablePart {
    CreditsPanel = 1,
    DealButton = 2,
    DrawButton = 3,
    BlackPanel = 4,
    HoldUnlit = 5,
    HoldDisabled = 6,
    HoldLit = 7,
};

// The status lines of Pictures::statusLines that announce no win; the others name a
// winning class (see statusLineFor).
enum class StatusLine {
    PressDeal = 1,
    HoldAndDraw = 2,
    NotAWinner = 13,
};

// The status line that announces a win of the class: 3 for the lowest, 12 for the best.
constexpr int statusLineFor(cards::HandClass won)
{
    return 13 - cards::rank(won);
}

// The pay charts list the winning classes in ranking order, five rows each: the left one
// the five best, the right one the next five. Picture 1 of a chart marks no row; picture
// n marks row 7 - n, so picture 2 marks the bottom row and picture 6 the top one.
inline constexpr int kChartRows = 5;
inline constexpr int kUnmarkedChart = 1;

// The picture that marks the row (1 for the top one), or marks nothing for row 0.
constexpr int chartPictureMarking(int row)
{
    return row == 0 ? kUnmarkedChart : kChartRows + 2 - row;
}
// The row the picture marks, 0 for none.
constexpr int rowMarkedBy(int picture)
{
    return picture == kUnmarkedChart ? 0 : kChartRows + 2 - picture;
}

// The picture each chart shows once a hand of the class is settled: the chart that lists
// the class marks its row, the other one nothing.
constexpr int leftChartPicture(cards::HandClass handClass)
{
    const int row = cards::rank(handClass);
    return chartPictureMarking(row >= 1 && row <= kChartRows ? row : 0);
}
constexpr int rightChartPicture(cards::HandClass handClass)
{
    const int row = cards::rank(handClass) - kChartRows;
    return chartPictureMarking(row >= 1 && row <= kChartRows ? row : 0);
}

// Every picture the windows show. Sizes are in logical pixels; the pixmaps are made
// at the screen's device pixel ratio so they stay sharp on dense screens.
struct Pictures
{
    std::array<PictureList, 4> cardFaces; // by suit: 0 spades, 1 diamonds, 2 clubs, 3 hearts
    PictureList statusLines;              // 13 status lines, 420 x 40
    PictureList leftPayCharts;            // 6 pay charts, 180 x 100
    PictureList rightPayCharts;           // 6 pay charts, 180 x 100
    PictureList tableParts;               // 7 button faces and panels
    QPixmap cardBack;                     // 80 x 108
    QPixmap background;                   // 800 x 600
    QIcon windowIcon;                     // 32 x 32
    QPixmap aboutLogo;                    // 94 x 55
    QPixmap aboutTitle;                   // 150 x 59
    QPixmap farewell;                     // 400 x 300
};

// Made on first use, at the highest device pixel ratio of the application's screens.
// Needs a QGuiApplication. The card faces are made when first shown.
const Pictures& pictures();

// Makes a fresh set at the given device pixel ratio (the contact sheet and tests use it).
Pictures makePictures(qreal devicePixelRatio);

} // namespace assets
