#include "table/picture_button.h"

#include "runtime/gui/control_faces.h"

#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>

namespace table {

namespace {

constexpr int kBevel = runtime::kButtonBevel;

// The keyboard focus mark, just inside `frame`: a black line, a white one and black
// dashes, plain on the dark HOLD faces and the light Deal face alike, and narrow enough
// to leave the picture's middle free. Filled, not stroked, so that each line is one
// logical pixel at every device pixel ratio.
void drawFocusMark(QPainter& painter, const QRect& frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto ring = [&](const QRect& r, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    };
    ring(frame, Qt::black);
    ring(frame.adjusted(1, 1, -1, -1), Qt::white);
    runtime::drawFocusDashes(painter, frame.adjusted(2, 2, -2, -2));
    painter.restore();
}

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
    runtime::drawButtonFace(painter, rect(), palette(), QBrush(m_faceColor), pressedIn);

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
