#include "table/card_box.h"

#include "runtime/gui/control_faces.h"

#include <QMouseEvent>
#include <QPainter>

namespace table {

namespace {

// The card's corner index starts one and a half logical pixels inside its face, so a mark
// inside the face would cover it at some ratio. The mark is white dashes over the box's
// black border and the face's black outline, the two logical pixels round the card that
// hold nothing else, at every ratio.
const runtime::FocusDashes kCardFocus{.width = 2, .dash = 4, .period = 8, .ink = Qt::white};

} // namespace

CardBox::CardBox(QWidget* parent) : QWidget(parent)
{
    redraw();
}

void CardBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    redraw();
}

void CardBox::redraw()
{
    const qreal ratio = devicePixelRatioF();
    const QSize inside = (size() - QSize(2, 2)).expandedTo(QSize(1, 1));
    // Raster operations work on 32-bit images only.
    m_image = QImage(inside * ratio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(palette().color(QPalette::Base));
    if (!m_picture.isNull()) {
        QPainter painter(&m_image);
        painter.drawPixmap(0, 0, m_picture);
    }
    m_tinted = false;
    update();
}

void CardBox::toggleTint()
{
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.fillRect(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()),
                     QColor::fromRgb(kTintPen));
    painter.end();
    m_tinted = !m_tinted;
    update();
}

void CardBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(QPoint(1, 1), m_image);
    if (hasFocus())
        runtime::drawFocusDashes(painter, rect(), kCardFocus);
}

// Qt delivers the first resize event only when the box is first shown; an image made
// for the same size stays as it is, and a new one keeps the tint.
void CardBox::resizeEvent(QResizeEvent*)
{
    if (m_image.size() != (size() - QSize(2, 2)).expandedTo(QSize(1, 1)) * devicePixelRatioF()) {
        const bool tinted = m_tinted;
        redraw();
        if (tinted)
            toggleTint();
    }
}

void CardBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button over the same box.
void CardBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace table
