#pragma once

#include <filesystem>

class QString;
class QWidget;

namespace runtime {
class Desktop;
}

namespace table {

// File > Backup Statistics: asks where to copy the accounts file and copies it there,
// refusing any name that denotes the accounts file itself.
void backUpAccountsFile(QWidget* parent, runtime::Desktop& desktop,
                        const std::filesystem::path& accountsPath);

// Whether the chosen name denotes the accounts file, which a copy onto would destroy: the
// backup refuses it, and the save dialog does not offer to replace it.
bool namesAccountsFile(const QString& chosen, const std::filesystem::path& accountsPath);

} // namespace table
