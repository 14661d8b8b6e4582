#pragma once

// Looking at the pixels of a picture, as the picture tests do.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QtMath>

#include <functional>

namespace test_support {

inline QImage imageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

inline bool sameColour(QRgb pixel, const QColor& colour)
{
    return qAlpha(pixel) == 255 && qRed(pixel) == colour.red() && qGreen(pixel) == colour.green() &&
           qBlue(pixel) == colour.blue();
}

// Pixels of exactly this colour inside the rows [top, bottom) of the image.
inline int countColour(const QImage& image, const QColor& colour, int top = 0, int bottom = -1)
{
    if (bottom < 0)
        bottom = image.height();
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += sameColour(image.pixel(x, y), colour) ? 1 : 0;
    return count;
}

inline int countWhere(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

inline bool reddish(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}

// What a widget paints at a device pixel ratio, on a plain background, as a screen of
// that density shows it.
inline QImage renderAt(QWidget* widget, qreal ratio, const QColor& background = Qt::magenta)
{
    QImage image(qCeil(widget->width() * ratio), qCeil(widget->height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    widget->render(&image);
    return image;
}

} // namespace test_support
