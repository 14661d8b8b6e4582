#pragma once

#include "assets/card_faces.h"
#include "cards/hand_classes.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <concepts>
#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace assets {

// A fixed, ordered set of pictures, each found by its key: an enum that names the
// pictures, or a number that means something of its own (a card's value, a chart's
// marked row), the first key given when the list is made.
class PictureList
{
public:
    // Makes the picture of a key the first time it is asked for.
    using Maker = std::function<QPixmap(int key)>;

    PictureList() = default;
    // A list whose pictures are made on first use, so that start-up does not pay for
    // pictures that a session may never show (most of the 52 card faces).
    PictureList(int firstKey, int count, Maker make)
        : m_firstKey(firstKey), m_pictures(static_cast<std::size_t>(count)),
          m_made(m_pictures.size(), false), m_make(std::move(make))
    {
    }
    template <typename Key, std::invocable<Key> Make>
    requires std::is_enum_v<Key> PictureList(Key first, int count, Make make)
        : PictureList(static_cast<int>(first), count,
                      [make = std::move(make)](int key) { return make(static_cast<Key>(key)); })
    {
    }

    template <typename Key>
    requires std::is_enum_v<Key>
    const QPixmap& picture(Key key) const { return picture(static_cast<int>(key)); }
    const QPixmap& picture(int key) const
    {
        const auto i = static_cast<std::size_t>(key - m_firstKey);
        if (!m_made.at(i)) {
            m_pictures[i] = m_make(key);
            m_made[i] = true;
        }
        return m_pictures[i];
    }
    int firstKey() const { return m_firstKey; }
    int count() const { return static_cast<int>(m_pictures.size()); }
    // Every key of the list, first to last.
    auto keys() const { return std::views::iota(m_firstKey, m_firstKey + count()); }

private:
    int m_firstKey = 0;
    mutable std::vector<QPixmap> m_pictures;
    mutable std::vector<bool> m_made;
    Maker m_make;
};

// The pictures of Pictures::tableParts.
enum class TablePart {
    CreditsPanel,
    DealButton,
    DrawButton,
    BlackPanel,
    HoldUnlit,
    HoldDisabled,
    HoldLit,
};
inline constexpr int kTableParts = static_cast<int>(TablePart::HoldLit) + 1;

// The pictures of Pictures::statusLines: the two of the round, one for each winning
// class from the lowest to the best, and the one for a hand that wins nothing.
enum class StatusLine {
    PressDeal,
    HoldAndDraw,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    FiveOfAKind,
    DeucesRoyal,
    FourDeuces,
    RoyalFlush,
    NotAWinner,
};
inline constexpr int kStatusLines = static_cast<int>(StatusLine::NotAWinner) + 1;

// The status line that announces a win of the class.
constexpr StatusLine statusLineFor(cards::HandClass won)
{
    return static_cast<StatusLine>(static_cast<int>(StatusLine::RoyalFlush) + 1 - cards::rank(won));
}
static_assert(statusLineFor(cards::HandClass::ThreeOfAKind) == StatusLine::ThreeOfAKind);

// The pay charts list the winning classes in ranking order, five rows each: the left one
// the five best, the right one the next five. A chart's picture is found by the row it
// marks, 1 for the top one, or kUnmarkedChart for none.
inline constexpr int kChartRows = 5;
inline constexpr int kUnmarkedChart = 0;

// The picture each chart shows once a hand of the class is settled: the chart that lists
// the class marks its row, the other one nothing.
constexpr int leftChartPicture(cards::HandClass handClass)
{
    const int row = cards::rank(handClass);
    return row >= 1 && row <= kChartRows ? row : kUnmarkedChart;
}
constexpr int rightChartPicture(cards::HandClass handClass)
{
    const int row = cards::rank(handClass) - kChartRows;
    return row >= 1 && row <= kChartRows ? row : kUnmarkedChart;
}

// Every picture the windows show. Sizes are in logical pixels; the pixmaps are made
// at the screen's device pixel ratio so they stay sharp on dense screens.
struct Pictures
{
    std::array<PictureList, 4> cardFaces; // by suit (0 spades, 1 diamonds, 2 clubs, 3 hearts),
                                          // then by card value
    PictureList statusLines;              // by StatusLine, 420 x 40
    PictureList leftPayCharts;            // by marked row, 180 x 100
    PictureList rightPayCharts;           // by marked row, 180 x 100
    PictureList tableParts;               // by TablePart: button faces and panels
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
