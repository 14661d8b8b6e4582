#include "runtime/gui/desktop.h"

#include "runtime/gui/plain_text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace runtime {

namespace {

// Room a window manager takes from a title bar besides the title: the window's icon and
// its buttons, with the gaps between them.
constexpr int kTitleBarFurniture = 140;
// A dialog layout's margin on either side, about as the common styles draw it.
constexpr int kDialogMargin = 12;

// A window manager cuts a title that does not fit its bar ("Enter ... Name"), and a small
// dialog sizes itself to its contents only. (A message box widens itself to its title.) The title
// bar's font is the window manager's own; the application's bold font stands in for it, with a
// quarter to spare. The input dialog's layout sets its size from its contents, so the room goes to
// its prompt, less the layout's margins.
void widenToShowTitle(QInputDialog& dialog)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const int titleWidth = QFontMetrics(font).horizontalAdvance(dialog.windowTitle());
    const int wanted = titleWidth + titleWidth / 4 + kTitleBarFurniture;
    if (auto* prompt = dialog.findChild<QLabel*>())
        prompt->setMinimumWidth(wanted - 2 * kDialogMargin);
}

} // namespace

QString QtDesktop::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                            const QString& defaultText)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    showLabelsAsPlainText(&dialog);
    widenToShowTitle(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

void QtDesktop::messageBox(QWidget* parent, const QString& prompt, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, prompt, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtDesktop::saveFileName(QWidget* parent, const QString& title, const QString& fileName)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog's own question would offer the preset for replacing before the caller
    // could refuse it; the question is asked here instead, for other files only.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(fileName);
    const QFileInfo preset(fileName);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return fileName;
        const QString chosen = dialog.selectedFiles().value(0);
        if (chosen.isEmpty())
            return fileName;
        // The preset in any spelling the backup refuses (other letter case, another path
        // to the same file) goes back without a question.
        const QFileInfo file(chosen);
        if (chosen.compare(fileName, Qt::CaseInsensitive) == 0 || file == preset || !file.exists())
            return chosen;
        QMessageBox question(QMessageBox::Warning, title,
                             file.fileName() +
                                 QStringLiteral(" already exists.\nDo you want to replace it?"),
                             QMessageBox::Yes | QMessageBox::No, &dialog);
        question.setObjectName(QStringLiteral("replaceQuestion"));
        question.setDefaultButton(QMessageBox::No);
        question.setTextFormat(Qt::PlainText);
        if (question.exec() == QMessageBox::Yes)
            return chosen;
        // No: the dialog comes back with the name still chosen, as after its own question.
        dialog.selectFile(chosen);
    }
}

bool QtDesktop::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace runtime
