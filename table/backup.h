#pragma once

class QString;
class QWidget;

namespace runtime {
class Desktop;
class KeptFile;
} // namespace runtime

namespace table {

// File > Backup Statistics: asks where to copy the accounts file and copies it there,
// refusing any name that denotes the accounts file itself. The file is the one the game
// keeps, not whatever its path names now: after its folder is renamed, the path may lead
// to another file.
void backUpAccountsFile(QWidget* parent, runtime::Desktop& desktop,
                        const runtime::KeptFile& accounts);

// Whether the chosen name denotes the accounts file, which a copy onto would destroy: the
// backup refuses it, and the save dialog does not offer to replace it.
bool namesAccountsFile(const QString& chosen, const runtime::KeptFile& accounts);

} // namespace table
