#include "table/picture_button.h"

#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace table {

namespace {

constexpr int kBevel = 2;

} // namespace

void drawFocusMark(QPainter& painter, const QRect& frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect outer = frame.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(outer);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    // Dashes, the common sign of focus; on a light face they read where the white does not.
    QPen dashes(Qt::black, 1, Qt::CustomDashLine);
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
    painter.restore();
}

PictureButton::PictureButton(QWidget* parent)
    : QAbstractButton(parent), m_faceColor(palette().color(QPalette::Button))
{
}

void PictureButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureButton::setDisabledPicture(const QPixmap& picture)
{
    m_disabledPicture = picture;
    update();
}

void PictureButton::setFaceColor(const QColor& color)
{
    m_faceColor = color;
    update();
}

QSize PictureButton::sizeHint() const
{
    return m_picture.deviceIndependentSize().toSize() + QSize(2 * kBevel, 2 * kBevel);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressedIn = isDown() || isChecked();
    const QBrush face(m_faceColor);
    qDrawWinButton(&painter, rect(), palette(), pressedIn, &face);

    QPixmap shown = m_picture;
    if (!isEnabled()) {
        if (!m_disabledPicture.isNull()) {
            shown = m_disabledPicture;
        } else if (!m_picture.isNull()) {
            QStyleOption option;
            option.initFrom(this);
            shown = style()->generatedIconPixmap(QIcon::Disabled, m_picture, &option);
        }
    }

    // The picture keeps its own size; a picture larger than the face is cut by the bevel.
    const QRect inside = rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
    if (!shown.isNull()) {
        const QSize size = shown.deviceIndependentSize().toSize();
        QPoint at(inside.left() + (inside.width() - size.width()) / 2,
                  inside.top() + (inside.height() - size.height()) / 2);
        if (pressedIn)
            at += QPoint(1, 1);
        painter.save();
        painter.setClipRect(inside);
        painter.drawPixmap(at, shown);
        painter.restore();
    }

    if (hasFocus())
        drawFocusMark(painter, inside);
}

} // namespace table
