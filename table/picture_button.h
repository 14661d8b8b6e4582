#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

class QPainter;

namespace table {

// The keyboard focus mark of the table's controls, just inside `frame`: a black line, a
// white one and black dashes, plain on the dark HOLD faces, the light Deal face and a
// white card alike, and narrow enough to leave the picture's middle free.
void drawFocusMark(QPainter& painter, const QRect& frame);

// A button that shows a picture on a plain face, the way the table's Deal/Draw and
// HOLD buttons look: the picture is centred and cut off by the button's bevel, the
// face is drawn pressed in while the button is down or checked, and a disabled button
// shows its own disabled picture when it has one.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)

public:
    explicit PictureButton(QWidget* parent = nullptr);

    const QPixmap& picture() const noexcept { return m_picture; }
    void setPicture(const QPixmap& picture);
    const QPixmap& disabledPicture() const noexcept { return m_disabledPicture; }
    void setDisabledPicture(const QPixmap& picture);
    QColor faceColor() const { return m_faceColor; }
    void setFaceColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QPixmap m_disabledPicture;
    QColor m_faceColor;
};

} // namespace table
