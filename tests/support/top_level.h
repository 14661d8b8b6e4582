#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

namespace test_support {

// The program's top-level windows of one type, shown or hidden, as long as they exist.
template <class W> QList<W*> openWindows()
{
    QList<W*> found;
    const QList<QWidget*> all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (W* typed = qobject_cast<W*>(w))
            found << typed;
    return found;
}

// The top-level windows a player would see on screen.
inline QList<QWidget*> visibleWindows()
{
    QList<QWidget*> visible;
    const QList<QWidget*> all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w->isVisible())
            visible << w;
    return visible;
}

} // namespace test_support
