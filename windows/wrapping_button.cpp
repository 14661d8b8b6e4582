#include "windows/wrapping_button.h"

#include "runtime/gui/control_faces.h"

#include <QFontMetrics>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace windows {

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
// The focus dashes stand just inside the style's frame, which leaves the caption of the
// farewell window's 17-pixel "Exit" button a pixel clear of them.
constexpr int kFocusInset = 2;

} // namespace

QRect WrappingButton::captionArea(const QStyleOptionButton& option) const
{
    // A pixel clear of the focus dashes on either side, so a wrapped line never meets them.
    const int clear = kFocusInset + 2;
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    area.setLeft(std::max(area.left(), clear));
    area.setRight(std::min(area.right(), width() - 1 - clear));
    return area;
}

void WrappingButton::shrinkToFit()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = captionArea(option);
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
    // The style draws the face; the caption and the one focus mark are ours. The style
    // rings a focused button and a default one, which here is always the focused one,
    // outside our mark: a second mark.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    option.features &= ~QStyleOptionButton::DefaultButton;
    painter.drawControl(QStyle::CE_PushButton, option);

    // Centred between the dashes above and below, whatever margins the style keeps.
    QRect area = captionArea(option);
    area.setTop(kFocusInset + 2);
    area.setBottom(height() - 1 - kFocusInset - 2);
    painter.drawItemText(area, kCaptionFlags, palette(), isEnabled(), caption,
                         QPalette::ButtonText);

    if (hasFocus())
        runtime::drawFocusDashes(
            painter, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

} // namespace windows
