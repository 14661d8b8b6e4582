#include "assets/painting.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace assets::paint {

QImage canvas(QSize logicalSize, qreal devicePixelRatio, QColor fill)
{
    const QSize device(qCeil(logicalSize.width() * devicePixelRatio),
                       qCeil(logicalSize.height() * devicePixelRatio));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(fill);
    return image;
}

QPixmap toPixmap(QImage image)
{
    const qreal ratio = image.devicePixelRatio();
    // Handing the image over spares a copy of its pixels.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

namespace {

QFont makeFont(const QString& family, qreal pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Paths are scaled, never hinted, so letters keep their shape at every ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont displayFont(qreal pixelSize, bool italic)
{
    return makeFont(QStringLiteral("URW Gothic"), pixelSize, true, italic);
}

QFont plainFont(qreal pixelSize, bool bold)
{
    return makeFont(QStringLiteral("Liberation Sans"), pixelSize, bold, false);
}

QFont scriptFont(qreal pixelSize)
{
    QFont font = makeFont(QStringLiteral("Z003"), pixelSize, false, true);
    font.setStyleHint(QFont::Cursive);
    return font;
}

QFont fitFont(QFont font, const QStringList& texts, QSizeF box)
{
    // Letters grow in proportion to the size, so one measurement says roughly how far to
    // shrink; the loop then only makes sure. Every size tried costs a font of its own.
    auto overflow = [&](const QFont& candidate) {
        QFontMetricsF metrics(candidate);
        qreal factor = 1;
        for (const QString& text : texts) {
            const QRectF bounds = metrics.tightBoundingRect(text);
            if (bounds.width() > 0)
                factor = std::min(factor, box.width() / bounds.width());
            if (bounds.height() > 0)
                factor = std::min(factor, box.height() / bounds.height());
        }
        return factor;
    };
    qreal factor = overflow(font);
    while (factor < 1 && font.pixelSize() > 4) {
        font.setPixelSize(std::max(
            4, std::min(font.pixelSize() - 1, static_cast<int>(font.pixelSize() * factor))));
        factor = overflow(font);
    }
    return font;
}

namespace {

// Where the baseline of a text starts so that the text sits in the box: across by the
// letters' own extent, up and down with the capitals centred, so that lines with and
// without descenders share one baseline.
QPointF textOrigin(const QRectF& ink, qreal capHeight, const QRectF& box, Qt::Alignment alignment)
{
    qreal x = box.center().x() - ink.center().x();
    if (alignment & Qt::AlignLeft)
        x = box.left() - ink.left();
    else if (alignment & Qt::AlignRight)
        x = box.right() - ink.right();
    qreal y = box.center().y() + capHeight / 2;
    if (alignment & Qt::AlignTop)
        y = box.top() - ink.top();
    else if (alignment & Qt::AlignBottom)
        y = box.bottom() - ink.bottom();
    return {x, y};
}

} // namespace

QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box,
                      Qt::Alignment alignment)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Letters are often drawn as overlapping outlines; odd-even filling would punch
    // holes where they cross.
    path.setFillRule(Qt::WindingFill);
    const QPointF origin =
        textOrigin(path.boundingRect(), QFontMetricsF(font).capHeight(), box, alignment);
    return path.translated(origin);
}

void drawText(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
              Qt::Alignment alignment, const QBrush& fill, const QColor& outline,
              qreal outlineWidth)
{
    const QFontMetricsF metrics(font);
    const QPointF origin =
        textOrigin(metrics.tightBoundingRect(text), metrics.capHeight(), box, alignment);
    const qreal scale = painter.device()->devicePixelRatio() *
                        std::sqrt(std::abs(painter.worldTransform().determinant()));
    painter.save();
    painter.setFont(font);
    if (outline.isValid() && outlineWidth > 0) {
        if (font.pixelSize() * scale < 64) {
            // Letters the painter keeps ready-made: the text laid down all round its place
            // gives the outline far faster than stroking the letters' curves.
            const int steps = outlineWidth * scale > 2 ? 16 : 8;
            painter.setPen(outline);
            for (int i = 0; i < steps; ++i) {
                const qreal angle = 2 * M_PI * i / steps;
                painter.drawText(origin + outlineWidth * QPointF(std::cos(angle), std::sin(angle)),
                                 text);
            }
        } else {
            QPainterPath path;
            path.addText(origin, font, text);
            path.setFillRule(Qt::WindingFill);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(
                QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
        }
    }
    painter.setPen(QPen(fill, 0));
    painter.drawText(origin, text);
    painter.restore();
}

void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                  const QColor& outline, qreal width)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 2 * width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

namespace {

// Three passes of a running box average approach a Gaussian blur.
void boxBlur(QImage& image, int radius)
{
    if (radius < 1)
        return;
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<QRgb> line(static_cast<std::size_t>(std::max(width, height)));
    // Multiplying by a fixed-point reciprocal instead of dividing keeps the passes quick.
    const int reciprocal = (1 << 16) / (2 * radius + 1);
    // Blurs `length` pixels starting at `first`, `step` bytes apart.
    auto blurLine = [&](uchar* first, qsizetype step, int length) {
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = *reinterpret_cast<const QRgb*>(first + i * step);
        int a = 0, r = 0, g = 0, b = 0;
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length)
                return;
            const QRgb p = line[static_cast<std::size_t>(i)];
            a += sign * qAlpha(p);
            r += sign * qRed(p);
            g += sign * qGreen(p);
            b += sign * qBlue(p);
        };
        for (int i = -radius; i < radius; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i) {
            add(i + radius, 1);
            *reinterpret_cast<QRgb*>(first + i * step) =
                qRgba((r * reciprocal) >> 16, (g * reciprocal) >> 16, (b * reciprocal) >> 16,
                      (a * reciprocal) >> 16);
            add(i - radius, -1);
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(bits + y * stride, 4, width);
        for (int x = 0; x < width; ++x)
            blurLine(bits + x * 4, stride, height);
    }
}

} // namespace

void glow(QPainter& painter, const QPainterPath& path, QColor colour, qreal radius, qreal gain)
{
    // The shape is drawn small, blurred and laid back at full size: much cheaper than
    // stroking it wide many times over, and softer too.
    const qreal scale = std::min(0.5, 3.0 / radius);
    const QRectF area =
        path.boundingRect().adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
    QImage small(qCeil(area.width() * scale), qCeil(area.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter smallPainter(&small);
        prepare(smallPainter);
        smallPainter.scale(scale, scale);
        smallPainter.translate(-area.topLeft());
        // Filled only: stroking the curves of lettering costs far more than filling them.
        smallPainter.setPen(Qt::NoPen);
        smallPainter.setBrush(colour);
        smallPainter.drawPath(path);
    }
    boxBlur(small, qRound(radius * scale * 0.6));
    if (gain != 1) {
        // Brightening the blurred halo widens it and firms its inner part into an edge.
        const int factor = qRound(gain * 256);
        for (int y = 0; y < small.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(small.scanLine(y));
            for (int x = 0; x < small.width(); ++x) {
                const QRgb p = line[x];
                const int a = std::min(255, qAlpha(p) * factor >> 8);
                auto up = [&](int c) { return std::min(a, c * factor >> 8); };
                line[x] = qRgba(up(qRed(p)), up(qGreen(p)), up(qBlue(p)), a);
            }
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, small);
    painter.restore();
}

void addGrain(QImage& image, int strength, std::uint32_t seed, int streak)
{
    Dice dice(seed);
    // Noise values looked up by a byte of the random stream: no division per pixel.
    std::array<int, 256> noiseOf{};
    for (std::size_t i = 0; i < noiseOf.size(); ++i)
        noiseOf[i] = static_cast<int>(i) * (2 * strength + 1) / 256 - strength;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        int smeared = 0;
        const int rowShift = streak > 0 ? noiseOf[dice.next() >> 24] : 0;
        std::uint32_t bits = 0;
        for (int x = 0; x < width; ++x) {
            if ((x & 3) == 0)
                bits = dice.next();
            const int noise = noiseOf[bits & 0xff];
            bits >>= 8;
            // A running mean along the row draws the grain out into streaks.
            smeared = streak > 0 ? (smeared * streak + noise * 2) / (streak + 1) : noise;
            const int delta = smeared + rowShift;
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 0 || delta == 0)
                continue;
            // Premultiplied pixels: a channel may not pass its alpha.
            auto shift = [&](int c) { return std::clamp(c + delta * a / 255, 0, a); };
            line[x] = qRgba(shift(qRed(p)), shift(qGreen(p)), shift(qBlue(p)), a);
        }
    }
}

namespace {

QImage makeSpeckles()
{
    QImage tile(256, 256, QImage::Format_ARGB32_Premultiplied);
    Dice dice(0x5eed);
    for (int y = 0; y < tile.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            const std::uint32_t bits = dice.next();
            const int alpha = static_cast<int>(bits & 0xff);
            const int light = (bits >> 8) & 1 ? alpha : 0;
            line[x] = qRgba(light, light, light, alpha);
        }
    }
    return tile;
}

} // namespace

void speckle(QPainter& painter, const QRectF& area, qreal strength)
{
    // One tile of noise laid down in a single fill, pixel for pixel on the device: much
    // cheaper than touching every pixel by hand.
    static const QImage tile = makeSpeckles();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    QBrush brush(tile);
    brush.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.save();
    painter.setOpacity(std::clamp(strength, 0.0, 1.0));
    painter.fillRect(area, brush);
    painter.restore();
}

namespace {

QPainterPath makeSuitShape(int suit)
{
    QPainterPath path;
    switch (suit) {
    case 1: // diamond
        path.moveTo(0, -0.55);
        path.quadTo(0.18, -0.2, 0.42, 0);
        path.quadTo(0.18, 0.2, 0, 0.55);
        path.quadTo(-0.18, 0.2, -0.42, 0);
        path.quadTo(-0.18, -0.2, 0, -0.55);
        break;
    case 3: // heart
        path.moveTo(0, 0.48);
        path.cubicTo(-0.2, 0.25, -0.5, 0.05, -0.5, -0.2);
        path.cubicTo(-0.5, -0.42, -0.32, -0.5, -0.24, -0.5);
        path.cubicTo(-0.1, -0.5, -0.02, -0.4, 0, -0.3);
        path.cubicTo(0.02, -0.4, 0.1, -0.5, 0.24, -0.5);
        path.cubicTo(0.32, -0.5, 0.5, -0.42, 0.5, -0.2);
        path.cubicTo(0.5, 0.05, 0.2, 0.25, 0, 0.48);
        break;
    case 0: { // spade: an upside-down heart on a flared stem
        QPainterPath leaf;
        leaf.moveTo(0, -0.5);
        leaf.cubicTo(-0.2, -0.28, -0.48, -0.12, -0.48, 0.1);
        leaf.cubicTo(-0.48, 0.28, -0.32, 0.34, -0.23, 0.34);
        leaf.cubicTo(-0.12, 0.34, -0.04, 0.28, 0, 0.2);
        leaf.cubicTo(0.04, 0.28, 0.12, 0.34, 0.23, 0.34);
        leaf.cubicTo(0.32, 0.34, 0.48, 0.28, 0.48, 0.1);
        leaf.cubicTo(0.48, -0.12, 0.2, -0.28, 0, -0.5);
        QPainterPath stem;
        stem.moveTo(-0.03, 0.2);
        stem.quadTo(-0.04, 0.42, -0.18, 0.5);
        stem.lineTo(0.18, 0.5);
        stem.quadTo(0.04, 0.42, 0.03, 0.2);
        stem.closeSubpath();
        path = leaf.united(stem);
        break;
    }
    default: { // club: three leaves on a flared stem
        QPainterPath leaves;
        leaves.addEllipse(QPointF(0, -0.24), 0.22, 0.22);
        leaves.addEllipse(QPointF(-0.24, 0.08), 0.22, 0.22);
        leaves.addEllipse(QPointF(0.24, 0.08), 0.22, 0.22);
        leaves.addEllipse(QPointF(0, 0.0), 0.12, 0.12);
        leaves.setFillRule(Qt::WindingFill);
        QPainterPath stem;
        stem.moveTo(-0.04, 0.05);
        stem.quadTo(-0.04, 0.4, -0.18, 0.5);
        stem.lineTo(0.18, 0.5);
        stem.quadTo(0.04, 0.4, 0.04, 0.05);
        stem.closeSubpath();
        path = leaves.simplified().united(stem);
        break;
    }
    }
    return path;
}

} // namespace

const QPainterPath& suitShape(int suit)
{
    // The joins of the shapes are costly to work out; do it once.
    static const std::array<QPainterPath, 4> shapes{makeSuitShape(0), makeSuitShape(1),
                                                    makeSuitShape(2), makeSuitShape(3)};
    return shapes.at(static_cast<std::size_t>(std::clamp(suit, 0, 3)));
}

bool isRedSuit(int suit)
{
    return suit == 1 || suit == 3;
}

} // namespace assets::paint
