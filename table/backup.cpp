#include "table/backup.h"

#include "runtime/files.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/path_text.h"
#include "runtime/status.h"

#include <QString>

namespace table {

bool namesAccountsFile(const QString& chosen, const std::filesystem::path& accountsPath)
{
    // The text test catches the preset (also after Cancel) and other letter case; the
    // file test catches every other way of naming the accounts file (a relative path,
    // doubled separators, a symbolic or hard link).
    return chosen.toLower() == runtime::pathToText(accountsPath).toLower() ||
           runtime::sameFile(runtime::textToPath(chosen), accountsPath);
}

void backUpAccountsFile(QWidget* parent, runtime::Desktop& desktop,
                        const std::filesystem::path& accountsPath)
{
    const QString source = runtime::pathToText(accountsPath);
    QString chosen = desktop.saveFileName(
        parent, QStringLiteral("Save Stats"), source,
        [&](const QString& name) { return namesAccountsFile(name, accountsPath); });
    if (chosen.isEmpty())
        chosen = source; // nothing chosen is the preset coming back

    const std::filesystem::path destination = runtime::textToPath(chosen);
    if (namesAccountsFile(chosen, accountsPath)) {
        desktop.messageBox(parent,
                           QStringLiteral("Cannot Save Backup to \"") +
                               runtime::shownPath(accountsPath).toLower() + QStringLiteral("\"!"),
                           QStringLiteral("Error"));
        return;
    }

    const runtime::Status copied = runtime::copyFile(accountsPath, destination);
    if (!copied)
        desktop.messageBox(parent, runtime::messageText(copied.message()), QStringLiteral("Error"));
}

} // namespace table
