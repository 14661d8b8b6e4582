// Writes one PNG with every picture of every list, each labelled by list and number,
// and two views of the game window put together from them, to look the pictures over.
//
//   contact-sheet [OUTPUT.png] [--ratio R] [--deck FILE]
//
// --ratio draws the pictures as for a screen of that device pixel ratio. The card faces
// are the ones stored in the program; --deck shows instead the faces a build from another
// drawing would give (a missing file shows the plain faces).

#include "assets/card_deck.h"
#include "assets/pictures.h"
#include "cards/card.h"
#include "cards/hand_tests.h"
#include "cards/pay_table.h"
#include "players/credits.h"
#include "players/player_store.h"

#include <QColor>
#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace {

// The sheet is 1480 logical pixels wide. Cells sit 24 from the edges with 14 between them, and
// each has an 18-pixel label strip below it.
constexpr int kSheetWidth = 1480;
constexpr int kMargin = 24;
constexpr int kGap = 14;
constexpr int kLabelHeight = 18;

// Lays pictures out left to right in rows, with a label under each.
class Sheet
{
public:
    // Only a reference is kept, so the painter must stay active for as long as the Sheet draws.
    explicit Sheet(QPainter& painter) : m_painter(painter) {}

    void heading(const QString& text)
    {
        // Starts on a fresh row, then moves down 8 above the 26-pixel title line and 32 past it.
        // This leaves m_x at the margin and the row height at 0.
        newRow();
        m_y += 8;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(20);
        font.setBold(true);
        m_painter.setFont(font);
        m_painter.setPen(QColor(250, 214, 120));
        m_painter.drawText(QRect(kMargin, m_y, kSheetWidth - 2 * kMargin, 26),
                           Qt::AlignLeft | Qt::AlignVCenter, text);
        m_y += 32;
    }

    // Places a picture at its logical size; `backing` shows beneath transparent parts.
    void place(const QPixmap& picture, const QString& label, QColor backing = {})
    {
        // The cell takes the logical size, so at any ratio the picture covers as many logical
        // pixels as it would in the game.
        const QSize size = picture.deviceIndependentSize().toSize();
        placeDrawn(size, label, [&](const QRect& where) {
            // A default QColor is invalid, so with no backing the checkerboard shows where the
            // picture is transparent.
            if (backing.isValid())
                m_painter.fillRect(where, backing);
            else
                checker(where);
            m_painter.drawPixmap(where, picture);
        });
    }

    // Reserves a cell and lets the caller draw into it.
    template <typename Draw> void placeDrawn(QSize size, const QString& label, Draw draw)
    {
        // Every cell is at least 70 wide, so a narrow picture still leaves room for its label. The
        // row wraps when the cell would cross the right margin, and the gap is not counted in that
        // test.
        const int cellWidth = std::max(size.width(), 70);
        if (m_x + cellWidth > kSheetWidth - kMargin)
            newRow();
        const QRect where(QPoint(m_x, m_y), size);
        // The caller draws first, and the frame and label follow, so the frame lies over the
        // picture's edge.
        draw(where);
        m_painter.setPen(QColor(90, 94, 108));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(where.adjusted(-1, -1, 0, 0));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        m_painter.setFont(font);
        m_painter.setPen(QColor(214, 218, 228));
        // The label is set 2 pixels under the picture and may run into the gap after the cell.
        m_painter.drawText(QRect(m_x, m_y + size.height() + 2, cellWidth + kGap, kLabelHeight),
                           Qt::AlignLeft | Qt::AlignTop, label);
        m_x += cellWidth + kGap;
        // The row grows to its tallest cell plus the label strip and 8 more. Example: a 74 × 68
        // picture needs 68 + 18 + 8 = 94.
        m_rowHeight = std::max(m_rowHeight, size.height() + kLabelHeight + 8);
    }

    void newRow()
    {
        // An empty row adds no height, so a heading right after newRow, or two newRow calls in a
        // row, leave no blank band.
        if (m_x > kMargin)
            m_y += m_rowHeight;
        m_x = kMargin;
        m_rowHeight = 0;
    }

    // Counts the row still in progress, plus the bottom margin.
    int bottom() const { return m_y + m_rowHeight + kMargin; }

private:
    void checker(const QRect& where)
    {
        const int square = 8;
        // Squares are counted from the cell's corner, so each cell starts with a light square.
        // Squares at the right and bottom edges are cut back to the cell by intersected.
        for (int y = where.top(); y <= where.bottom(); y += square)
            for (int x = where.left(); x <= where.right(); x += square) {
                // Example: an offset of (8, 0) gives 1 + 0 = 1, which is odd, so that square is
                // dark.
                const bool dark = ((x - where.left()) / square + (y - where.top()) / square) % 2;
                m_painter.fillRect(QRect(x, y, square, square).intersected(where),
                                   dark ? QColor(52, 54, 62) : QColor(74, 76, 86));
            }
    }

    QPainter& m_painter;
    int m_x = kMargin;
    int m_y = kMargin;
    int m_rowHeight = 0;
};

// A dealt full house with two of its cards held, settled by the card engine and the pay
// table as the game settles it, so the view cannot show figures the game never would.
struct WonHand
{
    // The class and credits start at None and the opening credits, and settledHand replaces them.
    cards::Hand hand{{{3, 9}, {0, 9}, {2, 2}, {1, 5}, {3, 5}}};
    std::array<bool, 5> held{true, true, false, false, false};
    cards::HandClass handClass = cards::HandClass::None;
    std::int32_t credits = players::kStartCredits;
};

WonHand settledHand()
{
    WonHand won;
    // Only a sorted copy is classified, so hand keeps its dealt order for the cards laid out in
    // the window.
    cards::Hand sorted = won.hand;
    cards::sortHand(sorted);
    won.handClass = cards::classifyHand(sorted);
    // The stake comes off the opening credits first, then the payout for the class is added, each
    // step through addCredits as the game does it.
    won.credits = players::addCredits(players::addCredits(players::kStartCredits, -cards::kStake),
                                      cards::payout(won.handClass));
    return won;
}

// The game window's client area at its twip positions (15 twips to a pixel), as it looks
// before the first deal or in the middle of a won hand.
void drawTable(QPainter& painter, const QRect& where, const assets::Pictures& pictures,
               const WonHand* won)
{
    // The state is saved, the cell clipped and the origin moved to its corner, so every twip
    // position below is relative to the cell and nothing spills into its neighbours.
    painter.save();
    painter.setClipRect(where);
    painter.translate(where.topLeft());
    auto twips = [](int left, int top, int width, int height) {
        // Example: 4800 twips is 320 pixels, and 9975 is 665.
        return QRectF(left / 15.0, top / 15.0, width / 15.0, height / 15.0);
    };
    // The background starts 200 twips (about 13.3 pixels) left of the cell and is scaled to 665 ×
    // 513, so the clip trims it to the 646 × 512 cell.
    painter.drawPixmap(twips(-200, 0, 9975, 7695), pictures.background,
                       QRectF(QPointF(0, 0), pictures.background.size()));
    const std::array<int, 5> lefts{840, 2520, 4200, 5880, 7560};
    const std::array<int, 5> backLefts{816, 2499, 4180, 5880, 7521};
    // The five backs are always drawn. For a won hand, the faces are painted over them at slightly
    // different lefts and a taller height.
    for (std::size_t i = 0; i < 5; ++i)
        painter.drawPixmap(twips(backLefts[i], 4800, 1200, 1600), pictures.cardBack,
                           QRectF(QPointF(0, 0), pictures.cardBack.size()));
    // The status line names the class; the chart that lists it marks its row, top first.
    const cards::HandClass handClass = won ? won->handClass : cards::HandClass::None;
    // Before a deal, both calls get None, the same as a hand that won nothing.
    const int leftMarked = assets::leftChartPicture(handClass);
    const int rightMarked = assets::rightChartPicture(handClass);
    const QPixmap& status = won ? pictures.statusLines.picture(assets::statusLineFor(handClass))
                                : pictures.statusLines.picture(assets::StatusLine::PressDeal);
    painter.drawPixmap(QPointF(1560 / 15.0, 4230 / 15.0), status);
    painter.drawPixmap(QPointF(960 / 15.0, 2640 / 15.0),
                       pictures.leftPayCharts.picture(leftMarked));
    painter.drawPixmap(QPointF(5880 / 15.0, 2640 / 15.0),
                       pictures.rightPayCharts.picture(rightMarked));
    // The Deal button shows the middle of its face; the button cuts the edges off.
    const QRectF deal = twips(4250, 3000, 1035, 1005);
    const QPixmap& face = pictures.tableParts.picture(assets::TablePart::DealButton);
    const QSizeF faceSize = face.deviceIndependentSize();
    // This nested save and restore keeps the button clip from cutting off the cards and lamps
    // drawn later.
    painter.save();
    painter.setClipRect(deal);
    painter.drawPixmap(deal.center() - QPointF(faceSize.width() / 2, faceSize.height() / 2), face);
    painter.restore();

    for (std::size_t i = 0; i < 5; ++i) {
        const QRectF box = twips(lefts[i], 4800, 1200, 1650);
        if (won) {
            // Each face goes on a white card, 1 pixel in, with a black 1-pixel frame drawn on top.
            painter.fillRect(box, Qt::white);
            const cards::Card card = won->hand.at(i);
            // The suit picks the face list and the value picks the picture in it.
            painter.drawPixmap(
                box.topLeft() + QPointF(1, 1),
                pictures.cardFaces.at(static_cast<std::size_t>(card.suit)).picture(card.value));
            painter.setPen(QColor(0, 0, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        const QRectF hold = twips(lefts[i], 6600, 1095, 360);
        // An olive slot lies behind each lamp, and the lamp is centred on it.
        painter.fillRect(hold, QColor(128, 128, 0));
        const QPixmap& lamp = pictures.tableParts.picture(
            won && won->held.at(i) ? assets::TablePart::HoldLit : assets::TablePart::HoldUnlit);
        const QSizeF lampSize = lamp.deviceIndependentSize();
        painter.drawPixmap(hold.center() - QPointF(lampSize.width() / 2, lampSize.height() / 2),
                           lamp);
    }
    QFont name(QStringLiteral("URW Gothic"));
    name.setPixelSize(21);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(QColor(255, 224, 192));
    painter.drawText(twips(2520, 7140, 4815, 615), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("Default Player"));
    // The credits use a slightly smaller size than the player name, with the same face and colour.
    name.setPixelSize(19);
    painter.setFont(name);
    painter.drawText(twips(8520, 7200, 1050, 375), Qt::AlignRight | Qt::AlignTop,
                     QString::number(won ? won->credits : players::kStartCredits));
    painter.restore();
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the tool run without a display, unless the caller has already
    // chosen a platform. A QGuiApplication is still needed before fonts and pixmaps can be used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a contact sheet of every picture."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG to write."));
    const QCommandLineOption ratio(QStringLiteral("ratio"),
                                   QStringLiteral("Device pixel ratio to draw at."),
                                   QStringLiteral("R"), QStringLiteral("1"));
    const QCommandLineOption deck(QStringLiteral("deck"),
                                  QStringLiteral("Card deck drawing to take the faces from."),
                                  QStringLiteral("FILE"));
    parser.addOption(ratio);
    parser.addOption(deck);
    parser.process(app);
    // With no positional argument, the sheet goes to contact-sheet.png in the current directory.
    const QString output =
        parser.positionalArguments().value(0, QStringLiteral("contact-sheet.png"));
    bool ok = false;
    const qreal dpr = parser.value(ratio).toDouble(&ok);
    // A bad ratio exits with 2, and a failed write exits with 1 below.
    if (!ok || dpr < 0.5 || dpr > 4) {
        QTextStream(stderr) << "contact-sheet: --ratio must be a number from 0.5 to 4\n";
        return 2;
    }
    // The pictures are made at the chosen ratio, so the sheet shows them as they would look on
    // such a screen.
    assets::Pictures pictures = assets::makePictures(dpr);
    if (parser.isSet(deck)) {
        // One shared drawing serves all four suit lists. Each lambda holds its own copy of the
        // pointer, so the deck lives as long as any list that still needs it.
        auto drawing = std::make_shared<assets::CardDeck>(parser.value(deck));
        for (int suit = 0; suit < 4; ++suit)
            pictures.cardFaces.at(static_cast<std::size_t>(suit)) =
                assets::PictureList(1, 13, [drawing, suit, dpr](int value) {
                    return assets::storedFaceAt(
                        drawing->face(suit, value, assets::kStoredFaceRatio), dpr);
                });
    }

    // The canvas is 1480 × 4200 logical pixels and is scaled by the ratio in device pixels.
    // Anything placed below 4200 is lost.
    QImage sheetImage(QSize(kSheetWidth, 4200) * dpr, QImage::Format_ARGB32_Premultiplied);
    sheetImage.setDevicePixelRatio(dpr);
    sheetImage.fill(QColor(34, 36, 42));
    QPainter painter(&sheetImage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Sheet sheet(painter);

    // The names are used only in the headings, indexed by suit number.
    const std::array<const char*, 4> suitNames{"spades", "diamonds", "clubs", "hearts"};
    for (int suit = 0; suit < 4; ++suit) {
        sheet.heading(QStringLiteral("cardFaces[%1]: %2")
                          .arg(suit)
                          .arg(QLatin1String(suitNames[static_cast<std::size_t>(suit)])));
        const auto& list = pictures.cardFaces.at(static_cast<std::size_t>(suit));
        // Every key from firstKey to firstKey + count − 1 gets a cell, so a list that starts at 1
        // is shown from 1.
        for (int n = list.firstKey(); n < list.firstKey() + list.count(); ++n)
            sheet.place(list.picture(n), QStringLiteral("cardFaces[%1] %2").arg(suit).arg(n));
    }
    // The status lines are shown on the colour of the board they stand on in the game.
    sheet.heading(QStringLiteral("statusLines (on the colour of the board beneath them)"));
    for (int n = pictures.statusLines.firstKey();
         n < pictures.statusLines.firstKey() + pictures.statusLines.count(); ++n)
        sheet.place(pictures.statusLines.picture(n), QStringLiteral("statusLines %1").arg(n),
                    QColor(232, 218, 184));
    sheet.heading(QStringLiteral("leftPayCharts"));
    for (int n = pictures.leftPayCharts.firstKey();
         n < pictures.leftPayCharts.firstKey() + pictures.leftPayCharts.count(); ++n)
        sheet.place(pictures.leftPayCharts.picture(n), QStringLiteral("leftPayCharts %1").arg(n));
    sheet.heading(QStringLiteral("rightPayCharts"));
    for (int n = pictures.rightPayCharts.firstKey();
         n < pictures.rightPayCharts.firstKey() + pictures.rightPayCharts.count(); ++n)
        sheet.place(pictures.rightPayCharts.picture(n), QStringLiteral("rightPayCharts %1").arg(n));
    sheet.heading(QStringLiteral("tableParts"));
    for (int n = pictures.tableParts.firstKey();
         n < pictures.tableParts.firstKey() + pictures.tableParts.count(); ++n)
        sheet.place(pictures.tableParts.picture(n), QStringLiteral("tableParts %1").arg(n));
    sheet.heading(QStringLiteral("Card back, window icon, About window"));
    sheet.place(pictures.cardBack, QStringLiteral("card back"));
    // The same icon is asked for at four sizes, each at the sheet's ratio.
    for (int side : {256, 64, 32, 16})
        sheet.place(pictures.windowIcon.pixmap(QSize(side, side), dpr),
                    QStringLiteral("icon %1").arg(side));
    // The About pictures are shown on black instead of the checkerboard.
    sheet.place(pictures.aboutLogo, QStringLiteral("About logo"), Qt::black);
    sheet.place(pictures.aboutTitle, QStringLiteral("About title"), Qt::black);
    sheet.heading(QStringLiteral("Farewell, background, and the game window put together"));
    sheet.place(pictures.farewell, QStringLiteral("farewell"));
    sheet.place(pictures.background, QStringLiteral("background"));
    // This gives the two windows a row of their own, below the farewell and background pictures.
    sheet.newRow();
    const WonHand won = settledHand();
    // The null pointer comes first, so the view before the first deal sits left of the won hand.
    for (const WonHand* shown : {static_cast<const WonHand*>(nullptr), &won})
        sheet.placeDrawn(QSize(646, 512),
                         shown ? QStringLiteral("window: a won hand")
                               : QStringLiteral("window: before the first deal"),
                         [&](const QRect& where) { drawTable(painter, where, pictures, shown); });
    painter.end();

    const QImage cropped =
        sheetImage.copy(0, 0, sheetImage.width(), qCeil(std::min(sheet.bottom(), 4200) * dpr));
    // The image is written as PNG whatever the output name's extension is.
    if (!cropped.save(output, "PNG")) {
        QTextStream(stderr) << "contact-sheet: cannot write " << output << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << output << "\n";
    return 0;
}
