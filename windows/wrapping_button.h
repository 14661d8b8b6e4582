#pragma once

#include <QPushButton>
#include <QRect>

class QStyleOptionButton;

namespace windows {

// A push button whose caption wraps onto more lines when it is wider than the button,
// for captions such as "Check For New Version" on small buttons. With the keyboard focus
// it shows black dashes inside its face, as the information windows' orange buttons do,
// in place of the platform's own mark, which is a faint tint on the light face.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // Makes the font smaller, never below 6 points, until the wrapped caption fits the
    // button: the platform's default face can be wider than the one it was drawn for.
    void shrinkToFit();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionArea(const QStyleOptionButton& option) const;
};

} // namespace windows
