#pragma once

class QWidget;

namespace runtime {
class Desktop;
class KeptFile;
} // namespace runtime

namespace table {

// File > Backup Statistics: asks where to copy the accounts file and copies it there,
// refusing any name that denotes the accounts file itself. The file is the one the game
// keeps, not whatever its path names now: after its folder is renamed, the path may
// lead to another file.
void backupStatistics(QWidget* parent, runtime::Desktop& desktop,
                      const runtime::KeptFile& accounts);

} // namespace table
