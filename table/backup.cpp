#include "table/backup.h"

#include "runtime/files.h"
#include "runtime/gui/desktop.h"
#include "runtime/status.h"

#include <QString>

namespace table {

namespace {

QString toText(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

} // namespace

void backupStatistics(QWidget* parent, runtime::Desktop& desktop,
                      const std::filesystem::path& accountsPath)
{
    const QString source = toText(accountsPath);
    QString chosen = desktop.saveFileName(parent, QStringLiteral("Save Stats"), source);
    if (chosen.isEmpty())
        chosen = source; // nothing chosen is the preset coming back

    // The text test catches the preset (also after Cancel) and other letter case; the
    // file test catches every other way of naming the accounts file (a relative path,
    // doubled separators, a link), which a copy onto would destroy.
    if (chosen.toLower() == source.toLower() || runtime::sameFile(toPath(chosen), accountsPath)) {
        desktop.messageBox(parent,
                           QStringLiteral("Cannot Save Backup to \"") + source.toLower() +
                               QStringLiteral("\"!"),
                           QStringLiteral("Error"));
        return;
    }

    const runtime::Status copied = runtime::copyFile(accountsPath, toPath(chosen));
    if (!copied)
        desktop.messageBox(parent, QString::fromStdString(copied.message()),
                           QStringLiteral("Error"));
}

} // namespace table
