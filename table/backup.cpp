#include "table/backup.h"

#include "runtime/files.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/path_text.h"
#include "runtime/status.h"

#include <QString>

#include <filesystem>

namespace table {

bool namesAccountsFile(const QString& chosen, const runtime::KeptFile& accounts)
{
    // The text test catches the preset (also after Cancel) and other letter case; the
    // file test catches every other way of naming the accounts file (a relative path,
    // doubled separators, a symbolic or hard link, its renamed folder).
    return chosen.toLower() == runtime::pathToText(accounts.path()).toLower() ||
           accounts.isThisFile(runtime::textToPath(chosen));
}

void backUpAccountsFile(QWidget* parent, runtime::Desktop& desktop,
                        const runtime::KeptFile& accounts)
{
    const std::filesystem::path& accountsPath = accounts.path();
    const QString source = runtime::pathToText(accountsPath);
    QString chosen = desktop.saveFileName(
        parent, QStringLiteral("Save Stats"), source,
        [&](const QString& name) { return namesAccountsFile(name, accounts); });
    if (chosen.isEmpty())
        chosen = source; // nothing chosen is the preset coming back

    if (namesAccountsFile(chosen, accounts)) {
        desktop.messageBox(parent,
                           QStringLiteral("Cannot Save Backup to \"") +
                               runtime::shownPath(accountsPath).toLower() + QStringLiteral("\"!"),
                           QStringLiteral("Error"));
        return;
    }

    const runtime::Status copied = accounts.copyTo(runtime::textToPath(chosen));
    if (!copied)
        desktop.messageBox(parent, runtime::messageText(copied.message()), QStringLiteral("Error"));
}

} // namespace table
