#pragma once

#include <filesystem>

class QWidget;

namespace runtime {
class Desktop;
}

namespace table {

// File > Backup Statistics: asks where to copy the accounts file and copies it there,
// refusing any name that denotes the accounts file itself.
void backupStatistics(QWidget* parent, runtime::Desktop& desktop,
                      const std::filesystem::path& accountsPath);

} // namespace table
