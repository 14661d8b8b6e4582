#include "assets/pictures.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using assets::PictureList;
using assets::Pictures;

QImage imageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

bool sameColour(QRgb pixel, const QColor& colour)
{
    return qAlpha(pixel) == 255 && qRed(pixel) == colour.red() && qGreen(pixel) == colour.green() &&
           qBlue(pixel) == colour.blue();
}

// Pixels of exactly this colour inside the rows [top, bottom) of the image.
int countColour(const QImage& image, const QColor& colour, int top = 0, int bottom = -1)
{
    if (bottom < 0)
        bottom = image.height();
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += sameColour(image.pixel(x, y), colour) ? 1 : 0;
    return count;
}

int countWhere(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool reddish(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}

// ---------------------------------------------------------------------------------------
// Every list holds its number of pictures at the sizes the windows lay out, whatever the
// screen's density; the pixels behind them follow the density.

class PictureSizes : public ::testing::TestWithParam<qreal>
{
protected:
    static void expectSize(const QPixmap& picture, QSize size, qreal ratio, const std::string& what)
    {
        SCOPED_TRACE(what);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), size);
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), (QSizeF(size) * ratio).toSize());
    }
};

TEST_P(PictureSizes, EveryListHasItsCountAtItsSize)
{
    const qreal ratio = GetParam();
    const Pictures pictures = assets::makePictures(ratio);
    struct Row
    {
        const char* name;
        const PictureList& list;
        int count;
        std::vector<QSize> sizes; // one for all, or one for each picture
    };
    const std::vector<Row> table{
        {"ILSuit(0)", pictures.ilSuit[0], 13, {{77, 108}}},
        {"ILSuit(1)", pictures.ilSuit[1], 13, {{77, 108}}},
        {"ILSuit(2)", pictures.ilSuit[2], 13, {{77, 108}}},
        {"ILSuit(3)", pictures.ilSuit[3], 13, {{77, 108}}},
        {"ILCaption", pictures.ilCaption, 13, {{420, 40}}},
        {"ILchartleft", pictures.ilChartLeft, 6, {{180, 100}}},
        {"ILchartright", pictures.ilChartRight, 6, {{180, 100}}},
        {"ILother",
         pictures.ilOther,
         7,
         {{128, 93}, {74, 68}, {74, 68}, {105, 62}, {70, 21}, {70, 21}, {70, 21}}},
    };
    for (const Row& row : table) {
        ASSERT_EQ(row.list.count(), row.count) << row.name;
        for (int n = 1; n <= row.count; ++n) {
            const QSize size = row.sizes.size() == 1 ? row.sizes[0] : row.sizes.at(n - 1);
            expectSize(row.list.picture(n), size, ratio,
                       std::string(row.name) + " picture " + std::to_string(n));
        }
    }
    expectSize(pictures.cardBack, {80, 108}, ratio, "card back");
    expectSize(pictures.background, {800, 600}, ratio, "background");
    expectSize(pictures.aboutLogo, {94, 55}, ratio, "About logo");
    expectSize(pictures.aboutTitle, {150, 59}, ratio, "About title");
    expectSize(pictures.farewell, {400, 300}, ratio, "farewell");
    EXPECT_TRUE(pictures.windowIcon.availableSizes().contains(QSize(32, 32)));
}

INSTANTIATE_TEST_SUITE_P(Ratios, PictureSizes, ::testing::Values(1.0, 2.0));

TEST(Pictures, PicturesOfTheApplicationAreMadeOnceAtItsRatio)
{
    const Pictures& first = assets::pictures();
    EXPECT_EQ(&first, &assets::pictures());
    EXPECT_DOUBLE_EQ(first.background.devicePixelRatio(), qGuiApp->devicePixelRatio());
}

// ---------------------------------------------------------------------------------------
// Status pictures: bold blue words outlined in dark grey, on nothing.

TEST(StatusPictures, ShowBlueWordsOutlinedInDarkGreyOnTransparency)
{
    const Pictures pictures = assets::makePictures(1.0);
    const QColor blue(0, 24, 255);
    const QColor grey(41, 42, 51);
    QImage previous;
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE("ILCaption " + std::to_string(n));
        const QImage image = imageOf(pictures.ilCaption.picture(n));
        EXPECT_GT(countColour(image, blue), 400);
        EXPECT_GT(countColour(image, grey), 300);
        for (QPoint corner : {QPoint(0, 0), QPoint(419, 0), QPoint(0, 39), QPoint(419, 39)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        // The words sit in the middle: nothing near the left and right ends.
        const QImage ends = image.copy(0, 0, 2, 40);
        EXPECT_EQ(countWhere(ends, [](QRgb p) { return qAlpha(p) > 0; }), 0);
        EXPECT_NE(image, previous) << "two status pictures look the same";
        previous = image;
    }
}

// ---------------------------------------------------------------------------------------
// Pay charts: picture 1 marks nothing, picture n marks row 7 - n (picture 6 the top row).

struct ChartCase
{
    const char* name;
    const PictureList Pictures::*list;
};

class PayCharts : public ::testing::TestWithParam<ChartCase>
{
};

TEST_P(PayCharts, MarkTheTabledRowInDarkRed)
{
    const Pictures pictures = assets::makePictures(1.0);
    const PictureList& list = pictures.*(GetParam().list);
    const QColor mark(178, 83, 83);
    const QColor rule(162, 162, 162);
    const QColor white(255, 255, 255);
    const QColor yellow(255, 255, 0);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(std::string(GetParam().name) + " picture " + std::to_string(n));
        const QImage image = imageOf(list.picture(n));
        const int marked = n == 1 ? 0 : 7 - n;
        for (int row = 1; row <= 5; ++row) {
            const int top = (row - 1) * 20;
            const int red = countColour(image, mark, top, top + 20);
            if (row == marked)
                EXPECT_GT(red, 1500) << "row " << row;
            else
                EXPECT_EQ(red, 0) << "row " << row;
        }
        // The frame is a light-grey rule all round.
        for (QPoint p : {QPoint(0, 0), QPoint(179, 99), QPoint(1, 50), QPoint(178, 50),
                         QPoint(90, 1), QPoint(90, 98)})
            EXPECT_TRUE(sameColour(image.pixel(p), rule)) << p.x() << "," << p.y();
        EXPECT_GT(countColour(image, white), 150);
        EXPECT_GT(countColour(image, yellow), 50);
    }
    // Inside an unmarked row the table shows through.
    EXPECT_EQ(qAlpha(imageOf(list.picture(1)).pixel(90, 10)), 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, PayCharts,
                         ::testing::Values(ChartCase{"ILchartleft", &Pictures::ilChartLeft},
                                           ChartCase{"ILchartright", &Pictures::ilChartRight}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Button faces.

TEST(OtherPictures, HoldFacesAreUnlitTwiceThenLitAndDealDiffersFromDraw)
{
    const Pictures pictures = assets::makePictures(1.0);
    const PictureList& other = pictures.ilOther;
    EXPECT_EQ(imageOf(other.picture(5)), imageOf(other.picture(6)));
    EXPECT_NE(imageOf(other.picture(5)), imageOf(other.picture(7)));
    EXPECT_NE(imageOf(other.picture(2)), imageOf(other.picture(3)));
    // Only the lit lamp glows bright red; the unlit one is dark red on maroon.
    auto brightRed = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120; };
    EXPECT_GT(countWhere(imageOf(other.picture(7)), brightRed), 300);
    EXPECT_EQ(countWhere(imageOf(other.picture(5)), brightRed), 0);
    EXPECT_GT(countWhere(imageOf(other.picture(5)), reddish), 50); // the dark red letters
    // Pictures without transparency, as the buttons show them whole.
    for (int n : {1, 2, 3, 4, 5, 7}) {
        const QImage image = imageOf(other.picture(n));
        EXPECT_EQ(countWhere(image, [](QRgb p) { return qAlpha(p) < 255; }), 0) << n;
    }
    EXPECT_EQ(countWhere(imageOf(other.picture(4)), [](QRgb p) { return p != qRgb(0, 0, 0); }), 0);
}

// ---------------------------------------------------------------------------------------
// Card faces.

TEST(CardFaces, ElementNamesFollowSuitAndValue)
{
    struct Case
    {
        int suit, value;
        const char* name;
    };
    for (const Case& c : {Case{0, 1, "spade_1"}, Case{0, 2, "spade_2"}, Case{1, 10, "diamond_10"},
                          Case{2, 11, "club_jack"}, Case{3, 12, "heart_queen"},
                          Case{0, 13, "spade_king"}, Case{3, 1, "heart_1"}})
        EXPECT_EQ(assets::cardElementName(c.suit, c.value).toStdString(), c.name);
    for (auto [suit, value] : {std::pair{-1, 1}, {4, 1}, {0, 0}, {0, 14}})
        EXPECT_TRUE(assets::cardElementName(suit, value).isEmpty()) << suit << " " << value;
}

TEST(CardFaces, TheInstalledDeckHasEveryElement)
{
    const QString deck = assets::cardDeckFile();
    if (deck.isEmpty())
        GTEST_SKIP() << "the card deck drawing (gnome-cards-data) is not installed";
    QSvgRenderer renderer(deck);
    ASSERT_TRUE(renderer.isValid());
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value)
            EXPECT_TRUE(renderer.elementExists(assets::cardElementName(suit, value)))
                << assets::cardElementName(suit, value).toStdString();
}

TEST(CardFaces, DeckFacesFillThePictureEdgeToEdge)
{
    if (assets::cardDeckFile().isEmpty())
        GTEST_SKIP() << "the card deck drawing (gnome-cards-data) is not installed";
    const Pictures pictures = assets::makePictures(1.0);
    for (auto [suit, value] : {std::pair{0, 1}, {1, 7}, {2, 11}, {3, 13}}) {
        SCOPED_TRACE(assets::cardElementName(suit, value).toStdString());
        const QImage face = imageOf(pictures.ilSuit.at(suit).picture(value));
        // The card's outline runs along all four edges of the picture, and the card is
        // white inside it, not shifted or squeezed by the corner letters.
        for (QPoint edge : {QPoint(38, 0), QPoint(38, 107), QPoint(0, 54), QPoint(76, 54)})
            EXPECT_GT(qAlpha(face.pixel(edge)), 100) << edge.x() << "," << edge.y();
        if (value <= 10) {
            for (QPoint inside : {QPoint(38, 2), QPoint(38, 105)})
                EXPECT_GT(qGray(face.pixel(inside)), 200) << inside.x() << "," << inside.y();
        }
        const int red = countWhere(face, reddish);
        if (suit == 1 || suit == 3) {
            EXPECT_GT(red, 30);
        } else if (value <= 10) {
            EXPECT_EQ(red, 0);
        }
    }
}

// Without a usable deck the game still deals: every face is drawn plainly, in the
// suit's colour, and the other pictures are unaffected.
class MissingDeck : public ::testing::TestWithParam<QByteArray>
{
};

TEST_P(MissingDeck, GivesPlainFacesInTheSuitsColours)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("deck.svgz"));
    if (GetParam() == "absent")
        path = dir.filePath(QStringLiteral("nothing-here.svgz"));
    else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam());
    }
    const Pictures pictures = assets::makePictures(1.0, path);
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) {
            const QImage face = imageOf(pictures.ilSuit.at(suit).picture(value));
            ASSERT_EQ(face.size(), QSize(77, 108));
            const int red = countWhere(face, reddish);
            const int black =
                countWhere(face, [](QRgb p) { return qAlpha(p) > 200 && qGray(p) < 60; });
            if (suit == 1 || suit == 3)
                EXPECT_GT(red, 80) << suit << " " << value;
            else
                EXPECT_GT(black, 80 + 300) << suit << " " << value; // ink beyond the outline
        }
    EXPECT_EQ(pictures.ilCaption.count(), 13);
}

INSTANTIATE_TEST_SUITE_P(
    Decks, MissingDeck,
    ::testing::Values(QByteArray("absent"), QByteArray(), QByteArray("not a drawing at all"),
                      // gzip magic, then garbage: a broken download
                      QByteArray("\x1f\x8b\x08\x00garbage", 12),
                      QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><g id='x'/></svg>")));

// A deck drawing whose card group has parts sticking out beyond the card's outline: the
// face shows exactly the outline's area; a card the drawing lacks is drawn plainly.
TEST(CardFaces, FaceShowsTheCardOutlineNotTheElementsBounds)
{
    const QByteArray drawing = R"(<svg xmlns="http://www.w3.org/2000/svg"
        xmlns:xlink="http://www.w3.org/1999/xlink" width="400" height="400">
      <defs><rect id="base" x="0" y="0" width="77" height="108" fill="#ff00ff"/></defs>
      <g id="spade_1">
        <use xlink:href="#base" x="100" y="100"/>
        <rect x="100" y="60" width="77" height="40" fill="#00ff00"/>
        <rect x="150" y="180" width="60" height="60" fill="#00ff00"/>
      </g>
    </svg>)";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deck.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(drawing);
    file.close();

    const Pictures pictures = assets::makePictures(1.0, path);
    const QImage ace = imageOf(pictures.ilSuit[0].picture(1));
    const QColor magenta(255, 0, 255);
    EXPECT_TRUE(sameColour(ace.pixel(1, 1), magenta));
    EXPECT_TRUE(sameColour(ace.pixel(3, 106), magenta));
    EXPECT_TRUE(sameColour(ace.pixel(75, 3), magenta));
    EXPECT_GT(countColour(ace, magenta), 77 * 108 / 2);
    // The green part inside the card (lower right) shows; the part above it does not.
    EXPECT_TRUE(sameColour(ace.pixel(70, 100), QColor(0, 255, 0)));
    EXPECT_FALSE(sameColour(ace.pixel(20, 3), QColor(0, 255, 0)));

    const QImage two = imageOf(pictures.ilSuit[0].picture(2));
    EXPECT_EQ(countColour(two, magenta), 0);
    EXPECT_GT(countWhere(two, [](QRgb p) { return qAlpha(p) > 200 && qGray(p) < 60; }), 80);
}

} // namespace
