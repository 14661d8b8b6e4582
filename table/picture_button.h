#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace table {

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
