#pragma once

#include <QColor>
#include <QPushButton>

namespace windows {

// A command button in graphical style without a picture: a plain face of its own colour,
// raised by the platform's 3-D bevel over its whole designed size and pressed in while
// down, its caption centred on one line. With the keyboard focus it shows black dashes
// inside the bevel, clear of the caption.
class GraphicalButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)

public:
    using QPushButton::QPushButton;

    QColor faceColor() const { return m_faceColor; }
    void setFaceColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_faceColor = Qt::lightGray;
};

} // namespace windows
