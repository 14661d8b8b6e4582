#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace table {

// The box a card is shown in: a flat one-pixel border around the card's picture on the
// window colour. The held tint is drawn into the box's own image with a not-XOR pen, so
// drawing it a second time gives back every pixel exactly; it lasts until the next
// picture is set.
class CardBox : public QWidget
{
    Q_OBJECT

public:
    explicit CardBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const noexcept { return m_picture; }
    void toggleTint();
    bool isTinted() const noexcept { return m_tinted; }

    // Light yellow: inverting it gives 00 00 3F, so the tint keeps red and green and
    // flips the low six bits of blue (white turns light yellow).
    static constexpr QRgb kTintPen = 0xFFFFFFC0;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void redraw();

    QPixmap m_picture;
    QImage m_image;
    bool m_tinted = false;
    bool m_pressed = false;
};

} // namespace table
