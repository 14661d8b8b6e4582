#include "runtime/gui/desktop.h"

#include "runtime/gui/path_text.h"
#include "runtime/gui/plain_text.h"
#include "runtime/gui/shortened.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <system_error>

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

// The screen a box opens on: its window's, or the main one when it has none.
const QScreen* screenOf(const QWidget& box)
{
    return box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
}

// What a message box needs besides its text: the title bar, the margins and the row
// of buttons, with room to spare.
constexpr int kMessageFurniture = 160;
// The widest a message box lets its text grow before it wraps it, on a wide screen.
constexpr int kMessageTextWidth = 500;

// A message quoting a pasted name of thousands of characters, or a path nested deep,
// would grow taller than the screen and put its OK button out of reach. The longest
// line is shortened in the middle until the text fits; both of its ends stay, which is
// where a name or a path is told from others.
QString fitToScreen(QMessageBox& box, const QString& prompt)
{
    const QScreen* screen = screenOf(box);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!screen || !label)
        return prompt;
    const QRect room = screen->availableGeometry();
    const int width = std::min(kMessageTextWidth, room.width() / 2);
    const int tallest = room.height() - kMessageFurniture;
    // The box wraps its text at blanks, and breaks a word longer than a line anywhere;
    // the taller of the two measures stands for either.
    const QFontMetrics metrics(label->font());
    const auto height = [&](const QString& text) {
        const QRect line(0, 0, width, 1);
        return std::max(metrics.boundingRect(line, Qt::TextWordWrap, text).height(),
                        metrics.boundingRect(line, Qt::TextWrapAnywhere, text).height());
    };
    QStringList lines = prompt.split(QLatin1Char('\n'));
    while (height(lines.join(QLatin1Char('\n'))) > tallest) {
        const auto longest = std::ranges::max_element(
            lines, [](const QString& a, const QString& b) { return a.size() < b.size(); });
        QString shorter = *longest;
        for (qsizetype most = longest->size() * 3 / 4; most > 1 && shorter == *longest;
             most = most * 3 / 4)
            shorter = shortenedInTheMiddle(*longest, most);
        if (shorter == *longest)
            break; // nothing left to shorten
        *longest = shorter;
    }
    return lines.join(QLatin1Char('\n'));
}

// A message box takes its size only as it is shown, after its place was chosen for
// the size it had before: a tall one ran off the bottom of the screen. Its place is
// settled here, before the window manager sees it: over its window as usual but inside
// the screen, and, with no window behind it, in the screen's centre.
class ScreenMessageBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QScreen* screen = screenOf(*this);
        if (!screen)
            return;
        // Before the window manager has framed the box, its frame is a guess; the box
        // itself is placed, and its frame goes around it.
        const QRect room = screen->availableGeometry();
        QRect place = geometry();
        if (!parentWidget())
            place.moveCenter(room.center());
        place.moveLeft(
            std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
        place.moveTop(
            std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
        if (place != geometry())
            setGeometry(place);
    }
};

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
    ScreenMessageBox box(QMessageBox::Warning, title, prompt, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setText(fitToScreen(box, prompt));
    if (!parent) {
        // A message without a window of the game behind it (a second start finding the
        // game running) would open wherever the window manager puts a new window, and
        // under the game if the player clicks in it while the message comes up. It stays
        // in front, centred on the screen, and asks for the focus once it is shown.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
    }
    box.exec();
}

QString QtDesktop::saveFileName(QWidget* parent, const QString& title, const QString& fileName,
                                const Refuses& refuses)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog's own question would offer the preset for replacing before the caller
    // could refuse it; the question is asked here instead, for other files only.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(fileName);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return fileName;
        const QString chosen = dialog.selectedFiles().value(0);
        if (chosen.isEmpty())
            return fileName;
        const std::filesystem::path file = textToPath(chosen);
        std::error_code error;
        if ((refuses && refuses(chosen)) || !std::filesystem::exists(file, error))
            return chosen;
        QMessageBox question(QMessageBox::Warning, title,
                             shownPath(file.filename()) +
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
