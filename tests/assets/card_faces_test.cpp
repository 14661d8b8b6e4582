// The card faces: drawn from the deck at build time (CardDeck, writeCardFaces) and read
// back by the game from its resources (cardFace).

#include "assets/card_deck.h"
#include "assets/card_faces.h"
#include "assets/pictures.h"
#include "tests/assets/image_checks.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace {

using namespace test_support;

// The deck drawing this build drew its faces from; empty when it had none.
const QString kBuildDeck = QStringLiteral(BUILD_CARD_DECK);

bool dark(QRgb p)
{
    return qAlpha(p) > 200 && qGray(p) < 60;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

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
    for (auto [suit, value] : {std::pair{-1, 1}, {4, 1}, {0, 0}, {0, 14}}) {
        EXPECT_TRUE(assets::cardElementName(suit, value).isEmpty()) << suit << " " << value;
        EXPECT_TRUE(assets::cardFaceResource(suit, value).isEmpty()) << suit << " " << value;
    }
}

TEST(CardFaces, TheBuildsDeckHasEveryElement)
{
    if (kBuildDeck.isEmpty())
        GTEST_SKIP() << "the build found no card deck drawing (gnome-cards-data)";
    QSvgRenderer renderer(kBuildDeck);
    ASSERT_TRUE(renderer.isValid());
    assets::CardDeck deck(kBuildDeck);
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) {
            const QString name = assets::cardElementName(suit, value);
            EXPECT_TRUE(renderer.elementExists(name)) << name.toStdString();
            EXPECT_TRUE(deck.hasFace(suit, value)) << name.toStdString();
        }
}

// The program carries, under each card's name, exactly the face the build drew for it:
// from the deck, or plain when the build had none.
TEST(CardFaces, StoredFacesAreTheOnesTheBuildDrew)
{
    assets::CardDeck deck(kBuildDeck);
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) {
            SCOPED_TRACE(assets::cardElementName(suit, value).toStdString());
            const QImage stored(assets::cardFaceResource(suit, value));
            ASSERT_EQ(stored.size(), QSize(154, 216));
            const QImage drawn = deck.face(suit, value, assets::kStoredFaceRatio);
            EXPECT_EQ(stored.convertToFormat(QImage::Format_ARGB32),
                      drawn.convertToFormat(QImage::Format_ARGB32));
        }
}

// The game's faces, read back from the resources at the screen's ratio.
class FacesAtRatio : public ::testing::TestWithParam<qreal>
{
};

TEST_P(FacesAtRatio, FillThePictureEdgeToEdge)
{
    const qreal ratio = GetParam();
    const assets::Pictures pictures = assets::makePictures(ratio);
    for (auto [suit, value] : {std::pair{0, 1}, {1, 7}, {2, 11}, {3, 13}, {0, 2}}) {
        SCOPED_TRACE(assets::cardElementName(suit, value).toStdString());
        const QPixmap& picture = pictures.cardFaces.at(suit).picture(value);
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::ceil(77 * ratio)),
                                        static_cast<int>(std::ceil(108 * ratio))));
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(77, 108));
        const QImage face = imageOf(picture);
        // Points in logical pixels, taken to the device pixel they fall on.
        auto at = [&](int x, int y) {
            return face.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
        };
        // The card's outline runs along all four edges of the picture, and the card is
        // white inside it, not shifted or squeezed by the corner letters.
        for (QPoint edge : {QPoint(38, 0), QPoint(38, 107), QPoint(0, 54), QPoint(76, 54)})
            EXPECT_GT(qAlpha(at(edge.x(), edge.y())), 100) << edge.x() << "," << edge.y();
        if (value <= 10) {
            for (QPoint inside : {QPoint(38, 2), QPoint(38, 105)})
                EXPECT_GT(qGray(at(inside.x(), inside.y())), 200)
                    << inside.x() << "," << inside.y();
        }
        const int red = countWhere(face, reddish);
        if (suit == 1 || suit == 3) {
            EXPECT_GT(red, 30 * ratio * ratio);
        } else if (value <= 10) {
            EXPECT_EQ(red, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, FacesAtRatio, ::testing::Values(1.0, 1.5, 2.0, 3.0));

// An ordinary screen gets the stored faces scaled down by half; they should look like
// faces drawn at that size, not blocky or shifted. (Nearest-pixel scaling puts the
// king's face about 20 grey levels off on average.)
TEST(CardFaces, FacesScaledDownMatchFacesDrawnAtTheirSize)
{
    assets::CardDeck deck(kBuildDeck);
    for (auto [suit, value] : {std::pair{0, 1}, {1, 7}, {3, 13}}) {
        SCOPED_TRACE(assets::cardElementName(suit, value).toStdString());
        const QImage shown = imageOf(assets::cardFace(suit, value, 1.0));
        const QImage drawn = deck.face(suit, value, 1.0).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), drawn.size());
        double difference = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                difference += std::abs(qGray(a) - qGray(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        EXPECT_LT(difference / (shown.width() * shown.height()), 5.0);
    }
}

TEST(CardFaces, ACardWithoutAStoredFaceGetsAPlainOne)
{
    const QPixmap face = assets::cardFace(4, 1, 2.0);
    EXPECT_EQ(face.deviceIndependentSize().toSize(), QSize(77, 108));
    EXPECT_DOUBLE_EQ(face.devicePixelRatio(), 2.0);
    EXPECT_EQ(imageOf(face), imageOf(QPixmap::fromImage(assets::plainCardFace(4, 1, 2.0))));
}

// Without a usable deck the build still gives a playable game: every face is drawn
// plainly, in the suit's colour, and stored under its card's name.
struct DeckCase
{
    const char* name;
    QByteArray bytes; // what the deck file holds; no file at all for "absent"
};

void PrintTo(const DeckCase& deck, std::ostream* out)
{
    *out << deck.name;
}

class BrokenDeck : public ::testing::TestWithParam<DeckCase>
{
};

TEST_P(BrokenDeck, GivesPlainFacesInTheSuitsColours)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("nothing-here.svgz"));
    if (std::string(GetParam().name) != "absent") {
        path = writeFile(dir, QStringLiteral("deck.svgz"), GetParam().bytes);
        ASSERT_FALSE(path.isEmpty());
    }
    assets::CardDeck deck(path);
    QStringList plain;
    const QString folder = dir.filePath(QStringLiteral("faces"));
    const runtime::Status written = assets::writeCardFaces(deck, folder, plain);
    ASSERT_TRUE(written.ok()) << written.message();
    EXPECT_EQ(plain.size(), 52);
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) {
            const QString name = assets::cardElementName(suit, value);
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(plain.contains(name));
            const QImage face(QDir(folder).filePath(name + QStringLiteral(".png")));
            ASSERT_EQ(face.size(), QSize(154, 216));
            const QImage argb = face.convertToFormat(QImage::Format_ARGB32);
            if (suit == 1 || suit == 3)
                EXPECT_GT(countWhere(argb, reddish), 4 * 80);
            else
                EXPECT_GT(countWhere(argb, dark), 4 * (80 + 300)); // ink beyond the outline
        }
}

INSTANTIATE_TEST_SUITE_P(
    Decks, BrokenDeck,
    ::testing::Values(DeckCase{"absent", {}}, DeckCase{"empty", {}},
                      DeckCase{"notADrawing", "not a drawing at all"},
                      // gzip magic, then garbage: a broken download
                      DeckCase{"brokenGzip", QByteArray("\x1f\x8b\x08\x00garbage", 12)},
                      DeckCase{"noCards",
                               "<svg xmlns='http://www.w3.org/2000/svg'><g id='x'/></svg>"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    ASSERT_TRUE(dir.isValid());
    const QString path = writeFile(dir, QStringLiteral("deck.svg"), drawing);
    ASSERT_FALSE(path.isEmpty());

    assets::CardDeck deck(path);
    EXPECT_TRUE(deck.hasFace(0, 1));
    const QImage ace = deck.face(0, 1, 1.0).convertToFormat(QImage::Format_ARGB32);
    const QColor magenta(255, 0, 255);
    EXPECT_TRUE(sameColour(ace.pixel(1, 1), magenta));
    EXPECT_TRUE(sameColour(ace.pixel(3, 106), magenta));
    EXPECT_TRUE(sameColour(ace.pixel(75, 3), magenta));
    EXPECT_GT(countColour(ace, magenta), 77 * 108 / 2);
    // The green part inside the card (lower right) shows; the part above it does not.
    EXPECT_TRUE(sameColour(ace.pixel(70, 100), QColor(0, 255, 0)));
    EXPECT_FALSE(sameColour(ace.pixel(20, 3), QColor(0, 255, 0)));

    EXPECT_FALSE(deck.hasFace(0, 2));
    const QImage two = deck.face(0, 2, 1.0).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(countColour(two, magenta), 0);
    EXPECT_GT(countWhere(two, dark), 80);

    // Stored, the one card the drawing has is its own and the other 51 are plain.
    QStringList plain;
    ASSERT_TRUE(assets::writeCardFaces(deck, dir.filePath(QStringLiteral("faces")), plain).ok());
    EXPECT_EQ(plain.size(), 51);
    EXPECT_FALSE(plain.contains(QStringLiteral("spade_1")));
}

TEST(CardFaces, WritingWhereNoFolderCanBeMadeFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder cannot be made inside a file.
    const QString file = writeFile(dir, QStringLiteral("a-file"), "x");
    ASSERT_FALSE(file.isEmpty());
    assets::CardDeck deck({});
    QStringList plain;
    const runtime::Status written =
        assets::writeCardFaces(deck, file + QStringLiteral("/faces"), plain);
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.message().find("a-file/faces"), std::string::npos) << written.message();
}

} // namespace
