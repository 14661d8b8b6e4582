#include "windows/form_design.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace windows {

namespace {

// The size a widget's design asks for: its own, or else that of the nearest enclosing
// widget of the form that has one.
QVariant designedPointSize(QWidget* widget, QWidget* form)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant size = w->property("pointSizeF");
        if (size.isValid() || w == form)
            return size;
    }
    return {};
}

void fitOneLine(QLabel* label, QFont font)
{
    const QFontMetrics start(font);
    // A framed label indents its text by half an "x" on the side it is aligned to; a whole
    // one keeps a centred text as clear of the frame.
    const int indent = label->frameWidth() > 0 ? start.horizontalAdvance(QLatin1Char('x')) : 0;
    const int room = label->contentsRect().width() - 2 * label->margin() - indent - 4;
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

} // namespace

void applyPointSizes(QWidget* form)
{
    // Every widget gets its size set outright: a widget under a style sheet does not
    // take over a font size set on its parent.
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : widgets) {
        const QVariant size = designedPointSize(widget, form);
        if (!size.isValid())
            continue;
        QFont font = widget->font();
        font.setPointSizeF(size.toDouble());
        widget->setFont(font);
    }
}

void shrinkToOneLine(QLabel* label)
{
    fitOneLine(label, label->font());
}

void showWhole(QLabel* label, const QString& text)
{
    // Each text starts again from the designed size: a short name after a long one is
    // shown as large as the design has it.
    const char* designed = "pointSizeF";
    if (!label->property(designed).isValid())
        label->setProperty(designed, label->font().pointSizeF());
    QFont font = label->font();
    font.setPointSizeF(label->property(designed).toDouble());
    label->setText(text);
    fitOneLine(label, font);
}

} // namespace windows
