// The status lines, the pay charts and the button faces of the game window.

#include "assets/painters.h"
#include "assets/painting.h"
#include "assets/pictures.h"
#include "game/pay_table.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>

namespace assets::painters {

namespace {

// The text and outline colours of the status lines, then the chart's rule grey, white row names,
// yellow pay figures and the fill behind the marked row.
const QColor kStatusBlue(0, 24, 255);
const QColor kStatusOutline(41, 42, 51);
const QColor kChartRule(162, 162, 162);
const QColor kChartName(255, 255, 255);
const QColor kChartPay(255, 255, 0);
const QColor kChartMark(178, 83, 83);

// All sizes are in logical pixels. Each picture is drawn at these sizes times the device pixel
// ratio, and kRule is the thickness of every chart rule, both across and down.
constexpr QSize kStatusSize{420, 40};
constexpr QSize kChartSize{180, 100};
constexpr qreal kRule = 3;

// Copies the status words into the QStringList form that fitFont is given in statusLine.
QStringList toList(const std::vector<QString>& texts)
{
    return QStringList(texts.begin(), texts.end());
}

// Snaps a logical coordinate to the device pixel grid, so rules stay crisp.
qreal snap(qreal logical, qreal devicePixelRatio)
{
    // Rounds in device pixels, then divides back. Example: 32.4 at ratio 1.5 gives 48.6, which
    // rounds to 49 and becomes 32.667, so the rule edge lands on a whole device pixel.
    return std::round(logical * devicePixelRatio) / devicePixelRatio;
}

// Top edge of the rule above row `row` (0..5; rule 5 is the bottom frame).
qreal ruleTop(int row, qreal devicePixelRatio)
{
    // Spreads the rows over the height less one rule, so the last rule still fits inside the
    // picture. If kChartRows is 5, at ratio 1 row 2 gives 2 × 97 / 5 = 38.8, snapped to 39, and
    // row 5 gives 97, whose 3-pixel rule ends exactly at 100.
    return snap(row * (kChartSize.height() - kRule) / kChartRows, devicePixelRatio);
}

// Measures the text "name  pay" of every row of both charts. The text box is 180 − 18 = 162 wide
// and 13 high, which matches the 5-pixel text inset plus the two 3-pixel side rules in paintChart,
// plus a little air.
QFont chartFont()
{
    QStringList texts;
    for (const auto* rows : {&leftChartRows(), &rightChartRows()})
        for (const ChartRow& row : *rows)
            texts << row.name + QStringLiteral("  ") + QString::number(row.pay);
    // One size for both charts, so the two sides of the window match.
    return paint::fitFont(paint::plainFont(13), texts, QSizeF(kChartSize.width() - 18, 13));
}

// Only the black background, with nothing painted on it.
QPixmap blackPanel(QSize size, qreal devicePixelRatio)
{
    return paint::toPixmap(paint::canvas(size, devicePixelRatio, Qt::black));
}

// A 128 × 93 panel. The word sits in a strip near the bottom, and the top is left dark.
QPixmap creditsPanel(qreal devicePixelRatio)
{
    const QSize size(128, 93);
    QImage image = paint::canvas(size, devicePixelRatio, Qt::black);
    QPainter painter(&image);
    paint::prepare(painter);
    QLinearGradient sheen(0, 0, 0, size.height());
    sheen.setColorAt(0, QColor(38, 40, 48));
    sheen.setColorAt(0.5, QColor(8, 8, 10));
    sheen.setColorAt(1, Qt::black);
    painter.setPen(QPen(QColor(70, 74, 86), 1));
    painter.setBrush(sheen);
    // The half-pixel offset and the one-pixel-smaller size put the 1-pixel outline on pixel
    // centres, so it lies fully inside the image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    // The strip runs from y = 93 − 34 = 59 to 87, 6 pixels in from the sides and the bottom. The
    // font is fitted into the strip less 4 each way, which is 112 × 24.
    const QRectF foot(6, size.height() - 34, size.width() - 12, 28);
    const QFont font = paint::fitFont(paint::displayFont(26), {QStringLiteral("Credits")},
                                      foot.size() - QSizeF(4, 4));
    // The glow is painted before the letters, so the halo stays behind the outlined text.
    paint::glow(painter, paint::textPath(QStringLiteral("Credits"), font, foot),
                QColor(90, 170, 255, 120), 5);
    paint::drawText(painter, QStringLiteral("Credits"), font, foot, Qt::AlignCenter,
                    QColor(150, 205, 255), QColor(16, 40, 96), 1.5);
    painter.end();
    return paint::toPixmap(std::move(image));
}

// Light-grey brushed metal with a bevelled edge and a word pressed into it.
QPixmap metalButton(const QString& word, qreal devicePixelRatio)
{
    const QSize size(74, 68);
    const QRectF all(0, 0, size.width(), size.height());
    // The braces end the first painter before addGrain changes the pixels. A second painter is
    // then opened for the bevel and the word.
    QImage image = paint::canvas(size, devicePixelRatio);
    {
        QPainter painter(&image);
        paint::prepare(painter);
        QLinearGradient metal(0, 0, 0, size.height());
        // The stops are bright at the top, a darker band at 0.45 to 0.55, and lighter again at the
        // bottom, which gives a brushed-metal look.
        metal.setColorAt(0, QColor(236, 237, 240));
        metal.setColorAt(0.45, QColor(196, 198, 203));
        metal.setColorAt(0.55, QColor(184, 186, 191));
        metal.setColorAt(1, QColor(214, 216, 220));
        painter.fillRect(all, metal);
    }
    // The third argument adds word.size(), which is 4 for both "Deal" and "Draw", so the two
    // buttons get the same value here.
    paint::addGrain(image, 10, 0x5eed + word.size(), 16);
    QPainter painter(&image);
    paint::prepare(painter);
    // Bevel: light from the top left.
    painter.setBrush(Qt::NoBrush);
    // A white 2-pixel line runs up the left edge and across the top. The dark line that follows
    // runs along the bottom and up the right edge.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2));
    painter.drawPolyline(QPolygonF{{1, size.height() - 1.0}, {1, 1}, {size.width() - 1.0, 1}});
    painter.setPen(QPen(QColor(90, 92, 100, 200), 2));
    painter.drawPolyline(QPolygonF{{2, size.height() - 1.0},
                                   {size.width() - 1.0, size.height() - 1.0},
                                   {size.width() - 1.0, 2}});
    // The font is fitted to both words, so the Deal and Draw buttons print their words in one size
    // whichever word is passed.
    const QFont font =
        paint::fitFont(paint::displayFont(28, true),
                       {QStringLiteral("Deal"), QStringLiteral("Draw")}, QSizeF(56, 30));
    const QRectF place = all.adjusted(4, 4, -4, -4);
    // A light edge under the letters makes them look stamped into the metal.
    paint::drawText(painter, word, font, place.translated(0.8, 1), Qt::AlignCenter,
                    QColor(255, 255, 255, 170));
    // The black word is drawn last and unshifted, so the pale copy shows only as a thin rim below
    // and to the right.
    paint::drawText(painter, word, font, place, Qt::AlignCenter, Qt::black);
    painter.end();
    return paint::toPixmap(std::move(image));
}

// The lamp of a HOLD button, dark or lit.
QPixmap holdFace(bool lit, qreal devicePixelRatio)
{
    const QSize size(70, 21);
    const QRectF all(0, 0, size.width(), size.height());
    // The dark red fill shows in the 1.5-pixel margin around the rounded lamp.
    QImage image = paint::canvas(size, devicePixelRatio, QColor(24, 4, 6));
    QPainter painter(&image);
    paint::prepare(painter);
    const QRectF lamp = all.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient glass(0, lamp.top(), 0, lamp.bottom());
    // The lit lamp runs from bright coral down to deep red. The dark lamp uses the same layout in
    // much lower, duller reds.
    if (lit) {
        glass.setColorAt(0, QColor(255, 120, 100));
        glass.setColorAt(0.35, QColor(235, 30, 24));
        glass.setColorAt(1, QColor(170, 0, 0));
    } else {
        glass.setColorAt(0, QColor(120, 30, 36));
        glass.setColorAt(0.4, QColor(92, 12, 20));
        glass.setColorAt(1, QColor(60, 4, 10));
    }
    painter.setPen(QPen(lit ? QColor(255, 170, 150) : QColor(40, 6, 10), 1));
    painter.setBrush(glass);
    painter.drawRoundedRect(lamp, 4, 4);

    // The word is fitted into 54 × 13, inside the lamp's 67 × 18.
    const QFont font =
        paint::fitFont(paint::displayFont(17), {QStringLiteral("HOLD")}, QSizeF(54, 13));
    const QString hold = QStringLiteral("HOLD");
    if (lit) {
        // When lit, a pale glow sits behind red letters with a thin dark red outline.
        paint::glow(painter, paint::textPath(hold, font, lamp), QColor(255, 236, 200, 255), 2.2,
                    2.5);
        paint::drawText(painter, hold, font, lamp, Qt::AlignCenter, QColor(255, 40, 30),
                        QColor(110, 0, 0), 0.8);
    } else {
        // When dark, a dim copy raised 0.8 pixels sits under the letters, so they look sunk into
        // the glass.
        paint::drawText(painter, hold, font, lamp.translated(0, -0.8), Qt::AlignCenter,
                        QColor(30, 0, 4, 160));
        paint::drawText(painter, hold, font, lamp, Qt::AlignCenter, QColor(160, 28, 30));
    }
    // Reflection on the glass.
    QLinearGradient shine(0, lamp.top(), 0, lamp.center().y());
    // The highlight is stronger on the lit lamp: alpha 90 against 40.
    shine.setColorAt(0, QColor(255, 255, 255, lit ? 90 : 40));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    // The highlight covers only the upper half of the lamp, 2 pixels in from each side and 1 from
    // the top.
    painter.drawRoundedRect(lamp.adjusted(2, 1, -2, -lamp.height() / 2), 3, 3);
    painter.end();
    return paint::toPixmap(std::move(image));
}

} // namespace

// The order must follow StatusLine, since statusLine picks a word by casting the enum value to an
// index. The list is built once, on the first call, and shared after that.
const std::vector<QString>& statusWords()
{
    static const std::vector<QString> words{
        QStringLiteral("Press Deal To Start The Game"),
        QStringLiteral("Hold Any Cards And Draw"),
        QStringLiteral("You Won With 3 of a Kind"),
        QStringLiteral("You Won With A Straight"),
        QStringLiteral("You Won With A Flush"),
        QStringLiteral("You Won With A Full House"),
        QStringLiteral("You Won With 4 of a Kind"),
        QStringLiteral("You Won With A Straight Flush"),
        QStringLiteral("You Won With 5 of a Kind"),
        QStringLiteral("You Won a Royal Flush w/2's"),
        QStringLiteral("You Won With 4 Deuces"),
        QStringLiteral("You Won With A Royal Flush!"),
        QStringLiteral("Sorry, Not A Winning Hand"),
    };
    return words;
}

QPixmap statusLine(StatusLine line, qreal devicePixelRatio)
{
    const qreal outline = 1.4;
    const QRectF box(0, 0, kStatusSize.width(), kStatusSize.height());
    // Every line in the same size, chosen so the longest fits with its outline; a little
    // air between the letters keeps the heavy face from running together.
    QFont face = paint::displayFont(30);
    face.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    // All the words are given to fitFont, so every line gets one size. The box is reduced by 4 ×
    // 1.4 + 8 = 13.6 across and 9.6 down, which leaves 406.4 × 30.4.
    const QFont font = paint::fitFont(face, toList(statusWords()),
                                      box.size() - QSizeF(4 * outline + 8, 4 * outline + 4));
    QImage image = paint::canvas(kStatusSize, devicePixelRatio);
    QPainter painter(&image);
    paint::prepare(painter);
    // at() throws std::out_of_range for an enum value past the thirteen words.
    paint::drawText(painter, statusWords().at(static_cast<std::size_t>(line)), font, box,
                    Qt::AlignCenter, kStatusBlue, kStatusOutline, outline);
    painter.end();
    return paint::toPixmap(std::move(image));
}

namespace {

// Copies kChartRows consecutive pay table entries, starting at first. at() throws if the table is
// shorter than first + kChartRows. Each name is converted from UTF-8 with its explicit length, so
// it needs no terminator.
std::vector<ChartRow> chartRows(std::size_t first)
{
    std::vector<ChartRow> rows;
    for (std::size_t k = first; k < first + kChartRows; ++k) {
        const game::Payout& line = game::kPayTable.at(k);
        rows.push_back(
            {QString::fromUtf8(line.name.data(), static_cast<qsizetype>(line.name.size())),
             line.credits});
    }
    return rows;
}

} // namespace

const std::vector<ChartRow>& leftChartRows()
{
    // The left chart takes the first kChartRows entries and the right chart the next kChartRows.
    // Each list is built once.
    static const std::vector<ChartRow> rows = chartRows(0);
    return rows;
}

const std::vector<ChartRow>& rightChartRows()
{
    static const std::vector<ChartRow> rows = chartRows(kChartRows);
    return rows;
}

namespace {

// marked is a 1-based row number. For example, marked 3 fills row index 2, while 0 or any value
// outside 1..kChartRows fills no row. The row contents are painted first, and the rules are
// painted over them.
QPixmap paintChart(const std::vector<ChartRow>& rows, int marked, const QFont& font,
                   qreal devicePixelRatio)
{
    QImage image = paint::canvas(kChartSize, devicePixelRatio);
    QPainter painter(&image);
    paint::prepare(painter);
    const qreal width = kChartSize.width();
    const qreal height = kChartSize.height();

    for (int row = 0; row < kChartRows; ++row) {
        // Each row's inside starts just below its own rule and ends at the top of the next rule,
        // so the fill never covers a rule.
        const qreal top = ruleTop(row, devicePixelRatio) + kRule;
        const QRectF inside(kRule, top, width - 2 * kRule,
                            ruleTop(row + 1, devicePixelRatio) - top);
        if (row + 1 == marked)
            painter.fillRect(inside, kChartMark);
        // The name and the pay share one rectangle 5 pixels in from each side: the name is aligned
        // left and the pay right.
        const QRectF text = inside.adjusted(5, 0, -5, 0);
        const ChartRow& line = rows.at(static_cast<std::size_t>(row));
        const QString pay = QString::number(line.pay);
        const auto left = Qt::AlignLeft | Qt::AlignVCenter;
        const auto right = Qt::AlignRight | Qt::AlignVCenter;
        // A dark edge keeps the words readable on whatever lies beneath the chart.
        const QColor shadow(0, 0, 0, 150);
        // Both shadow copies are offset by (1, 1) and drawn before the coloured text, so they fall
        // below and to the right.
        paint::drawText(painter, line.name, font, text.translated(1, 1), left, shadow);
        paint::drawText(painter, pay, font, text.translated(1, 1), right, shadow);
        paint::drawText(painter, line.name, font, text, left, kChartName);
        paint::drawText(painter, pay, font, text, right, kChartPay);
    }

    // With antialiasing off, the snapped rule rectangles fill whole device pixels, with no blended
    // edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The loop uses <=, so it draws kChartRows + 1 rules across, and the last one is the bottom
    // frame. The two side rules then run the full height.
    for (int row = 0; row <= kChartRows; ++row)
        painter.fillRect(QRectF(0, ruleTop(row, devicePixelRatio), width, kRule), kChartRule);
    painter.fillRect(QRectF(0, 0, kRule, height), kChartRule);
    painter.fillRect(QRectF(width - kRule, 0, kRule, height), kChartRule);
    painter.end();
    return paint::toPixmap(std::move(image));
}

} // namespace

QPixmap payChart(const std::vector<ChartRow>& rows, int marked, qreal devicePixelRatio)
{
    // The shared font is measured again on every call, from the rows of both charts.
    return paintChart(rows, marked, chartFont(), devicePixelRatio);
}

QPixmap tablePart(TablePart part, qreal devicePixelRatio)
{
    // HoldUnlit and HoldDisabled both leave the switch, as does any value that no case lists, and
    // they get the dark lamp below.
    switch (part) {
    case TablePart::CreditsPanel:
        return creditsPanel(devicePixelRatio);
    case TablePart::DealButton:
        return metalButton(QStringLiteral("Deal"), devicePixelRatio);
    case TablePart::DrawButton:
        return metalButton(QStringLiteral("Draw"), devicePixelRatio);
    case TablePart::BlackPanel:
        return blackPanel(QSize(105, 62), devicePixelRatio);
    case TablePart::HoldLit:
        return holdFace(true, devicePixelRatio);
    case TablePart::HoldUnlit:
    case TablePart::HoldDisabled:
        break;
    }
    return holdFace(false, devicePixelRatio);
}

} // namespace assets::painters
