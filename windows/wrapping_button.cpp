#include "windows/wrapping_button.h"

#include <QFontMetrics>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace windows {

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
// The focus frame: a line this wide, this far inside the button's edge.
constexpr int kFocusLine = 2;
constexpr int kFocusInset = 1;

} // namespace

void WrappingButton::shrinkToFit()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QFont font = this->font();
    auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(area, kCaptionFlags, text());
        return area.contains(needed);
    };
    while (font.pointSizeF() > 6.0 && !fits())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    setFont(font);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear(); // the style draws the face and the focus frame, the caption is ours
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(area, kCaptionFlags, palette(), isEnabled(), caption,
                         QPalette::ButtonText);

    if (hasFocus()) {
        QPen dashes(Qt::black, kFocusLine, Qt::CustomDashLine);
        dashes.setDashPattern({2, 1});
        painter.setPen(dashes);
        painter.setBrush(Qt::NoBrush);
        const int inset = kFocusInset + kFocusLine / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

} // namespace windows
