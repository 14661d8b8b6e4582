#pragma once

#include "runtime/status.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace runtime {

// The folder holding the program's own executable.
std::filesystem::path programFolder();

// A write past the file size limit (ulimit -f, RLIMIT_FSIZE) ends the process by SIGXFSZ
// unless the signal is ignored; ignored, the write fails with EFBIG like a full disk,
// and KeptFile::Change::writeAt puts the file back. The game calls this before it
// writes anything.
void ignoreFileSizeSignal();

namespace detail {

// What a write goes over, kept so that a write that fails at any step can be undone:
// the bytes inside the file it replaces and the file's length before it.
struct Undo
{
    std::int64_t offset = 0;
    std::int64_t oldSize = 0;
    std::size_t size = 0;    // the bytes the write was to put in
    std::size_t written = 0; // the bytes it did put in
    std::vector<std::byte> old;
};

} // namespace detail

// The accounts file as the game keeps it while it runs. Its path is resolved once, when
// this is made: a symbolic link (or a chain of them) is followed to the file it names,
// or, when that does not exist yet, to the folder it would be created in. That folder
// is held open, and every later open of the file goes through it by name, so a rename
// of the folder (or of one above it) cannot send a save into another file. Where the
// folder cannot be opened, the file is opened by its path as given. Only a regular file
// is taken: a FIFO, a device, a socket or a folder in its place is refused with a
// message that names it, and is never waited on (a FIFO without a writer) nor read
// without end (/dev/zero).
class KeptFile
{
public:
    enum class Claim {
        Held,        // this process holds the file (and its folder where it can be locked)
        HeldByOther, // another process holds the file or its folder
        Unlockable,  // neither can be locked at all
    };

    explicit KeptFile(std::filesystem::path path);
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;
    ~KeptFile();

    // The path as given, for messages.
    const std::filesystem::path& path() const noexcept { return m_path; }

    // Claims the file for this process as long as this object lasts: an advisory lock on
    // the folder it is in and one on the file itself, created empty when absent. The
    // folder's lock covers another spelling of the path; the file's covers hard links of
    // it in other folders, and a folder that cannot be listed (so cannot be locked).
    // Unlockable says why in `reason`. The kernel drops both when the process ends.
    Claim claim(std::string& reason);

    // Reads the file from its start in blocks of exactly blockSize bytes (only the last
    // may be shorter) and hands each to consume, which answers false to stop reading.
    // One buffer serves every block, so a big file is searched without holding all of
    // it. An absent file reads as empty: consume is never called.
    Status readBlocks(std::size_t blockSize,
                      const std::function<bool(std::span<const std::byte>)>& consume) const;

    // The file opened for one change: what `change` reads and what it writes are one
    // open descriptor, so nothing can slip in between a look and a write.
    class Change
    {
    public:
        // The file's size when it was opened.
        std::int64_t size() const noexcept { return m_size; }
        // Reads from the file's start in blocks, as readBlocks does.
        Status readBlocks(std::size_t blockSize,
                          const std::function<bool(std::span<const std::byte>)>& consume);
        // Reads up to out.size() bytes at a 1-based position; got tells how many came. A
        // write at the same position afterwards is undone with these bytes, so reading a
        // whole record before writing over it reads it only once.
        Status readAt(std::int64_t position, std::span<std::byte> out, std::size_t& got);
        // Writes bytes at a 1-based position with one positioned write, then flushes them
        // to disk; never shortens the file. A write that fails at any step (part-way, at
        // the flush, or at the close when the change ends) puts back the bytes it wrote
        // over and the file's old length: the file holds all of the new bytes or none of
        // them. One write per change.
        Status writeAt(std::int64_t position, std::span<const std::byte> bytes);

    private:
        friend class KeptFile;
        Change(int fd, const std::filesystem::path& path, std::int64_t size)
            : m_fd(fd), m_path(path), m_size(size)
        {
        }
        int m_fd;
        const std::filesystem::path& m_path;
        std::int64_t m_size;
        // What the write put over, to be put back when the close fails.
        std::optional<detail::Undo> m_undo;
        // What readAt gave last, and the 0-based offset it came from (-1: nothing).
        std::int64_t m_readOffset = -1;
        std::vector<std::byte> m_read;
    };

    // Opens the file for reading and writing (created when absent), runs `change` on it,
    // and closes it; a close that fails undoes what the change wrote. When this process
    // holds the file and another file now stands under its name (moved in by another
    // program), the claim moves to that file, or, when another game holds it, nothing
    // is written.
    Status change(const std::function<Status(Change&)>& change) const;

    // True when the path leads to this very file, the one held in its folder: by device
    // and inode, as runtime::sameFile tells. After a rename of the folder, the path this
    // was made with may lead to another file, and a path into the renamed folder to this
    // one. Where the folder could not be held, this is sameFile with the path as given.
    bool isThisFile(const std::filesystem::path& other) const;

    // Copies this file, as it stands in its folder, to `to` through a temporary file
    // beside the destination that is then renamed into place, so a failed copy leaves no
    // half-written destination. A destination that is a symbolic link (or a chain of
    // them) has the file it finally leads to replaced and stays a link, as cp does; a
    // link that leads nowhere, and a destination that is there but is no regular file,
    // are refused and left alone, as is a destination that is this file (isThisFile),
    // whatever it is called.
    Status copyTo(const std::filesystem::path& to) const;

private:
    int openAt(int flags, unsigned mode, bool& absent, Status& status) const;

    std::filesystem::path m_path;
    std::filesystem::path m_folderPath; // where the file really is
    std::filesystem::path m_name;       // its name there
    int m_folder = -1;                  // O_PATH descriptor of m_folderPath, or -1
    int m_folderLock = -1;
    mutable int m_fileLock = -1;
};

// True when the two paths lead to one file on disk: the same device and inode, whatever
// the spelling, symbolic links or hard links that lead there. A path that cannot be
// looked at names no file, and is the same as none. KeptFile::isThisFile applies the
// same rule to the file held in its folder, and falls back on this where it holds none.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace runtime
