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

    if (hasFocus()) {
        QPen pen(palette().color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inside.adjusted(1, 1, -2, -2));
    }
}

} // namespace table
