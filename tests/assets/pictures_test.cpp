#include "assets/painters.h"
#include "assets/pictures.h"
#include "game/pay_table.h"
#include "tests/assets/image_checks.h"

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using assets::PictureList;
using assets::Pictures;
using assets::StatusLine;
using assets::TablePart;
using namespace test_support;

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
        {"cardFaces[0]", pictures.cardFaces[0], 13, {{77, 108}}},
        {"cardFaces[1]", pictures.cardFaces[1], 13, {{77, 108}}},
        {"cardFaces[2]", pictures.cardFaces[2], 13, {{77, 108}}},
        {"cardFaces[3]", pictures.cardFaces[3], 13, {{77, 108}}},
        {"statusLines", pictures.statusLines, 13, {{420, 40}}},
        {"leftPayCharts", pictures.leftPayCharts, 6, {{180, 100}}},
        {"rightPayCharts", pictures.rightPayCharts, 6, {{180, 100}}},
        {"tableParts",
         pictures.tableParts,
         7,
         {{128, 93}, {74, 68}, {74, 68}, {105, 62}, {70, 21}, {70, 21}, {70, 21}}},
    };
    for (const Row& row : table) {
        ASSERT_EQ(row.list.count(), row.count) << row.name;
        for (int n = 0; n < row.count; ++n) {
            const QSize size =
                row.sizes.size() == 1 ? row.sizes[0] : row.sizes.at(static_cast<std::size_t>(n));
            expectSize(row.list.picture(row.list.firstKey() + n), size, ratio,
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
    for (int n = 0; n < assets::kStatusLines; ++n) {
        SCOPED_TRACE("statusLines " + std::to_string(n));
        const QImage image = imageOf(pictures.statusLines.picture(static_cast<StatusLine>(n)));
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

TEST(StatusPictures, EachWinningClassIsAnnouncedByItsOwnName)
{
    // "You Won With A Straight Flush" names the class the pay table calls "Straight Flush".
    const std::vector<QString>& words = assets::painters::statusWords();
    for (const game::Payout& line : game::kPayTable) {
        QString named = words.at(static_cast<std::size_t>(assets::statusLineFor(line.handClass)));
        for (const char* lead : {"You Won ", "With ", "A ", "a "}) {
            if (named.startsWith(QLatin1String(lead)))
                named.remove(0, static_cast<int>(std::strlen(lead)));
        }
        if (named.endsWith(QLatin1Char('!')))
            named.chop(1);
        EXPECT_EQ(named.toStdString(), line.name);
    }
    EXPECT_EQ(words.at(static_cast<std::size_t>(StatusLine::NotAWinner)),
              QStringLiteral("Sorry, Not A Winning Hand"));
}

// ---------------------------------------------------------------------------------------
// Pay charts: the unmarked picture marks nothing; a winning class's picture marks the row
// that lists it, the five best classes on the left chart, the next five on the right.

struct ChartCase
{
    const char* name;
    const PictureList Pictures::*list;
    int firstRank; // the class listed in the top row
    int (*pictureFor)(cards::HandClass);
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
    for (int k = 0; k <= cards::kPayingClasses; ++k) {
        const auto handClass = static_cast<cards::HandClass>(k);
        // A class the other chart lists, or None, leaves this one unmarked.
        const int listedAt = k - GetParam().firstRank + 1;
        const int marked = k != 0 && listedAt >= 1 && listedAt <= 5 ? listedAt : 0;
        SCOPED_TRACE(std::string(GetParam().name) + " class " + std::to_string(k));
        const QImage image = imageOf(list.picture(GetParam().pictureFor(handClass)));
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
    EXPECT_EQ(qAlpha(imageOf(list.picture(assets::kUnmarkedChart)).pixel(90, 10)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PayCharts,
    ::testing::Values(ChartCase{"Left", &Pictures::leftPayCharts, 1, assets::leftChartPicture},
                      ChartCase{"Right", &Pictures::rightPayCharts, 6, assets::rightChartPicture}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Button faces.

TEST(OtherPictures, HoldFacesAreUnlitTwiceThenLitAndDealDiffersFromDraw)
{
    const Pictures pictures = assets::makePictures(1.0);
    const PictureList& parts = pictures.tableParts;
    const auto image = [&](TablePart part) { return imageOf(parts.picture(part)); };
    EXPECT_EQ(image(TablePart::HoldUnlit), image(TablePart::HoldDisabled));
    EXPECT_NE(image(TablePart::HoldUnlit), image(TablePart::HoldLit));
    EXPECT_NE(image(TablePart::DealButton), image(TablePart::DrawButton));
    // Only the lit lamp glows bright red; the unlit one is dark red on maroon.
    auto brightRed = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120; };
    EXPECT_GT(countWhere(image(TablePart::HoldLit), brightRed), 300);
    EXPECT_EQ(countWhere(image(TablePart::HoldUnlit), brightRed), 0);
    EXPECT_GT(countWhere(image(TablePart::HoldUnlit), reddish), 50); // the dark red letters
    // Pictures without transparency, as the buttons show them whole.
    for (TablePart part : {TablePart::CreditsPanel, TablePart::DealButton, TablePart::DrawButton,
                           TablePart::BlackPanel, TablePart::HoldUnlit, TablePart::HoldLit}) {
        EXPECT_EQ(countWhere(image(part), [](QRgb p) { return qAlpha(p) < 255; }), 0)
            << static_cast<int>(part);
    }
    EXPECT_EQ(countWhere(image(TablePart::BlackPanel), [](QRgb p) { return p != qRgb(0, 0, 0); }),
              0);
}

// ---------------------------------------------------------------------------------------
// The window icon, as a desktop asks for it: at its icon sizes and at the screen's ratio.

struct IconRequest
{
    int side;    // logical pixels
    qreal ratio; // device pixel ratio
    int pixels;  // device pixels across that gives

    std::string name() const
    {
        std::ostringstream out;
        out << side << " at ratio " << ratio;
        return out.str();
    }
};

const std::vector<IconRequest>& iconRequests()
{
    static const std::vector<IconRequest> requests{
        {16, 1.0, 16}, {24, 1.0, 24}, {32, 1.0, 32}, {48, 1.0, 48}, {16, 2.0, 32},  {24, 2.0, 48},
        {32, 2.0, 64}, {48, 2.0, 96}, {16, 1.5, 24}, {32, 1.5, 48}, {24, 1.25, 30},
    };
    return requests;
}

QImage atRatioOne(const QPixmap& pixmap)
{
    QImage image = imageOf(pixmap);
    image.setDevicePixelRatio(1.0);
    return image;
}

// Every pixmap has the logical size asked for and the device pixels of its ratio, and
// shows what the icon shows when drawn with that many pixels at ratio 1: a pixmap drawn
// for other pixels and scaled would show the other variant, smeared.
TEST(WindowIcon, PixmapAtAnyRatioIsTheIconDrawnForItsDevicePixels)
{
    const QIcon icon = assets::painters::windowIcon();
    for (const IconRequest& request : iconRequests()) {
        SCOPED_TRACE(request.name());
        const QPixmap pixmap = icon.pixmap(QSize(request.side, request.side), request.ratio);
        EXPECT_EQ(pixmap.width(), request.pixels);
        EXPECT_EQ(pixmap.height(), request.pixels);
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), request.ratio);
        EXPECT_DOUBLE_EQ(pixmap.deviceIndependentSize().width(), request.side);
        EXPECT_TRUE(atRatioOne(pixmap) ==
                    atRatioOne(icon.pixmap(QSize(request.pixels, request.pixels), 1.0)))
            << "shows another picture than the icon drawn with its pixels";
    }
}

// The maker's name on the card back is a smear below 64 device pixels: there the icon
// carries the initial, a large cream letter, where the name is a thin line of small ones.
TEST(WindowIcon, CarriesTheInitialWhereTheNameWouldSmearAndTheNameAbove)
{
    const QIcon icon = assets::painters::windowIcon();
    auto creamShare = [](const QImage& image) {
        const int opaque = countWhere(image, [](QRgb p) { return qAlpha(p) > 200; });
        const int cream = countWhere(image, [](QRgb p) {
            return qAlpha(p) > 200 && qRed(p) > 225 && qGreen(p) > 205 && qBlue(p) > 170;
        });
        return opaque ? double(cream) / opaque : 0.0;
    };
    for (const IconRequest& request : iconRequests()) {
        SCOPED_TRACE(request.name());
        const double share =
            creamShare(imageOf(icon.pixmap(QSize(request.side, request.side), request.ratio)));
        if (request.pixels < 64)
            EXPECT_GT(share, 0.08) << "no initial";
        else
            EXPECT_LT(share, 0.05) << "no name";
    }
}

// Below 64 device pixels, as title bars and task bars show the icon: the card's sides lie
// on whole pixels (a card scaled to 11.85 pixels had soft sides), and the initial keeps
// the counter that tells a Q from a blob (it was a cream egg from 16 to 32 pixels).
TEST(WindowIcon, SmallIconsStandOnWholePixelsWithAnOpenInitial)
{
    const QIcon icon = assets::painters::windowIcon();
    for (const IconRequest& request : iconRequests()) {
        if (request.pixels >= 64)
            continue;
        SCOPED_TRACE(request.name());
        const QImage image = imageOf(icon.pixmap(QSize(request.side, request.side), request.ratio));
        const int h = image.height();
        int softEdges = 0;
        for (int y = h / 4; y < h - h / 4; ++y)
            for (int x = 0; x < image.width(); ++x)
                softEdges += qAlpha(image.pixel(x, y)) % 255 != 0 ? 1 : 0;
        EXPECT_EQ(softEdges, 0);

        // Through the middle of the letter: its two sides, light, with the dark counter
        // between them.
        QRect letter;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) > 200)
                    letter |= QRect(x, y, 1, 1);
        ASSERT_FALSE(letter.isEmpty());
        bool open = false;
        for (int y = letter.top() + letter.height() / 3; y <= letter.center().y(); ++y) {
            int sides = 0;
            bool inSide = false;
            for (int x = letter.left(); x <= letter.right(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                if (grey > 170 && !inSide)
                    ++sides;
                inSide = grey > 170 || (inSide && grey > 130);
            }
            open = open || sides >= 2;
        }
        EXPECT_TRUE(open) << "the letter's counter is closed";
    }
}

} // namespace
