#pragma once

#include "runtime/status.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace runtime {

// The folder holding the program's own executable.
std::filesystem::path programFolder();

// Every function below that opens a file by its path takes only a regular file, after
// following symbolic links: a FIFO, a device, a socket or a folder is refused with a
// message that names it, and is never waited on (a FIFO without a writer) nor read
// without end (/dev/zero).

// The size of the file in bytes; an absent file has none.
Status fileSize(const std::filesystem::path& path, std::uintmax_t& size);

// Reads the whole file; an absent file reads as empty.
Status readWholeFile(const std::filesystem::path& path, std::vector<std::byte>& out);

// Reads the file from its start in blocks of exactly blockSize bytes (only the last
// may be shorter) and hands each to consume, which answers false to stop reading. One
// buffer serves every block, so a big file is searched without holding all of it. An
// absent file reads as empty: consume is never called.
Status readBlocks(const std::filesystem::path& path, std::size_t blockSize,
                  const std::function<bool(std::span<const std::byte>)>& consume);

// Writes bytes at a 1-based byte position with one positioned write, then flushes
// them to disk. Creates an absent file; never shortens one.
Status writeAt(const std::filesystem::path& path, std::int64_t position,
               std::span<const std::byte> bytes);

// Copies a whole file through a temporary file beside the destination that is then
// renamed into place, so a failed copy leaves no half-written destination. A
// destination that is a symbolic link (or a chain of them) has the file it finally
// leads to replaced and stays a link, as cp does; a link that leads nowhere, and a
// destination that is there but is no regular file, are refused and left alone.
Status copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// True when the two paths lead to one file on disk: the same device and inode, whatever
// the spelling, symbolic links or hard links that lead there. A path that cannot be
// looked at names no file, and is the same as none. The one rule for "the same file":
// the save dialog, the backup and the copy all ask here.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace runtime
