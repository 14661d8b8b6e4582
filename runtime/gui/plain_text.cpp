/*
 * Sets plain text format on the window, if it is itself a QLabel, and on every QLabel nested at
 * any depth beneath it.
 */
#include "runtime/gui/plain_text.h"

#include <QLabel>
#include <QList>
#include <QWidget>

namespace runtime {

void showLabelsAsPlainText(QWidget* window)
{
    if (auto* label = qobject_cast<QLabel*>(window))
        label->setTextFormat(Qt::PlainText);
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels)
        label->setTextFormat(Qt::PlainText);
}

} // namespace runtime
