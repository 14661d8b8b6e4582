#include "windows/form_design.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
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
    const int room = label->contentsRect().width() - 2 * label->margin() - 4;
    QFont font = label->font();
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

} // namespace windows
