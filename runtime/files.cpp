#include "runtime/files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

// Big enough that a file of many thousand records needs only a few calls.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

std::string describe(const char* what, const std::filesystem::path& path, int error)
{
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(error);
}

Status failure(const char* what, const std::filesystem::path& path, int error = errno)
{
    return Status::failure(describe(what, path, error));
}

// Owns a descriptor so that every early return closes it. close() itself can report
// a deferred write error, so writers call closeChecked() and look at the answer.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int get() const noexcept { return m_fd; }
    bool valid() const noexcept { return m_fd >= 0; }
    int release() noexcept { return std::exchange(m_fd, -1); }

    int closeChecked()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

int openRetrying(const char* path, int flags, mode_t mode = 0, int folder = AT_FDCWD)
{
    int fd;
    do {
        fd = ::openat(folder, path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// What a path leads to when that is no regular file, in the words of strerror.
std::string notRegular(mode_t mode)
{
    const char* kind = S_ISDIR(mode)    ? "a directory"
                       : S_ISFIFO(mode) ? "a named pipe (FIFO)"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something";
    return std::string("Is ") + kind + ", not a regular file";
}

Status refuse(const char* what, const std::filesystem::path& path, mode_t mode)
{
    return Status::failure(std::string(what) + " \"" + path.string() + "\": " + notRegular(mode));
}

// The one way this file opens a file by its path. Only a regular file is taken, after
// links are followed: O_NONBLOCK makes the open of a FIFO return at once instead of
// waiting for the other end, O_NOCTTY keeps a terminal from becoming the game's, and
// the check runs on the open descriptor, so nothing can be swapped in between. Answers
// the descriptor, or -1 with the refusal in `status`; an absent file is -1 with
// `absent` set, and a failure only when the caller asks for a file to be created.
struct Opened
{
    int fd = -1;
    bool absent = false;
    Status status;
};

// `name` is opened relative to the folder descriptor `folder` (AT_FDCWD: as a path);
// messages quote `path`.
Opened openRegularAt(int folder, const std::filesystem::path& name,
                     const std::filesystem::path& path, int flags, mode_t mode = 0)
{
    Opened opened;
    const int fd = openRetrying(name.c_str(), flags | O_NONBLOCK | O_NOCTTY, mode, folder);
    if (fd < 0) {
        const int error = errno;
        // A FIFO without a reader and a socket cannot even be opened (ENXIO); the
        // player learns what stands there rather than "No such device or address".
        struct stat st
        {
        };
        if (error != ENOENT && ::fstatat(folder, name.c_str(), &st, 0) == 0 && !S_ISREG(st.st_mode))
            opened.status = refuse("Cannot open", path, st.st_mode);
        else if (error == ENOENT && !(flags & O_CREAT))
            opened.absent = true;
        else
            opened.status = failure("Cannot open", path, error);
        return opened;
    }
    Descriptor file(fd);
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) {
        opened.status = failure("Cannot examine", path);
        return opened;
    }
    if (!S_ISREG(st.st_mode)) {
        opened.status = refuse("Cannot open", path, st.st_mode);
        return opened;
    }
    // Reads and writes of a regular file never wait anyway; the flag goes so that the
    // descriptor behaves exactly as one opened without it.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        opened.status = failure("Cannot open", path);
        return opened;
    }
    opened.fd = file.release();
    return opened;
}

Opened openRegular(const std::filesystem::path& path, int flags, mode_t mode = 0)
{
    return openRegularAt(AT_FDCWD, path, path, flags, mode);
}

// Follows a chain of symbolic links to the path it finally names, which need not
// exist. A relative link counts from the folder that holds it. Answers 0 or the errno
// (ELOOP for a chain that goes round in a circle or is too long). A path that cannot
// be looked at is no link; whoever uses it next meets and reports the reason.
int followLinks(std::filesystem::path& path)
{
    // The kernel's own limit on links followed in one path.
    constexpr int kMaxLinks = 40;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec)
            return ec.value();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return ELOOP;
}

// Reads until size bytes are in or the file ends, whichever comes first; got tells how
// many came. A read may answer with less than was asked for, or be interrupted by a
// signal before it read anything: both are carried on. Answers 0 or the errno of the
// failing read. `readSome` is one read or pread of what is still missing, given how
// much is in already.
template <typename ReadSome>
int readUntilFullOrEnd(std::byte* data, std::size_t size, std::size_t& got, ReadSome readSome)
{
    got = 0;
    while (got < size) {
        const ssize_t n = readSome(data + got, size - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

// As readUntilFullOrEnd, from the descriptor's own offset.
int readFully(int fd, std::byte* data, std::size_t size, std::size_t& got)
{
    return readUntilFullOrEnd(data, size, got, [fd](std::byte* to, std::size_t count, off_t) {
        return ::read(fd, to, count);
    });
}

// As readFully, from an offset, leaving the descriptor's own offset alone.
int readFullyAt(int fd, std::byte* data, std::size_t size, off_t offset, std::size_t& got)
{
    return readUntilFullOrEnd(data, size, got,
                              [fd, offset](std::byte* to, std::size_t count, off_t done) {
                                  return ::pread(fd, to, count, offset + done);
                              });
}

// Writes everything at an offset. A short write (a full disk, a file size limit) is
// continued so that the real reason comes back as an errno; done tells how many bytes
// went in before it.
int writeAllAt(int fd, const std::byte* data, std::size_t size, off_t offset, std::size_t& done)
{
    done = 0;
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int writeAllAt(int fd, const std::byte* data, std::size_t size, off_t offset)
{
    std::size_t done = 0;
    return writeAllAt(fd, data, size, offset, done);
}

int syncRetrying(int fd)
{
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

int truncateRetrying(int fd, off_t size)
{
    int rc;
    do {
        rc = ::ftruncate(fd, size);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

// A file is its device and inode: every spelling of a path, every symbolic link and
// every hard link to it ends there, and nothing else does.
bool isSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

using detail::Undo;

// `known` holds bytes read from the offset just before, which need not be read again.
int prepareUndo(int fd, off_t offset, std::size_t size, std::span<const std::byte> known,
                Undo& undo)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return errno;
    undo = Undo{offset, st.st_size, size, 0, {}};
    if (offset < st.st_size) {
        const std::size_t inside =
            std::min<std::size_t>(size, static_cast<std::size_t>(st.st_size - offset));
        if (known.size() >= inside) {
            undo.old.assign(known.begin(), known.begin() + static_cast<std::ptrdiff_t>(inside));
            return 0;
        }
        undo.old.resize(inside);
        std::size_t got = 0;
        if (const int error = readFullyAt(fd, undo.old.data(), undo.old.size(), offset, got))
            return error;
        undo.old.resize(got);
    }
    return 0;
}

// Puts back what the write went over: the old bytes where it wrote over them (only
// those it reached: a write cut short by a size limit reached no further, and could not
// put back more), and the old length where it went past the end. Answers what could
// not be undone, to be added to the message, or nothing.
std::string putBack(int fd, const Undo& undo)
{
    std::string trouble;
    const std::size_t back = std::min(undo.written, undo.old.size());
    if (back > 0) {
        if (const int error = writeAllAt(fd, undo.old.data(), back, undo.offset))
            trouble += std::string("; nor can the bytes it wrote over be put back: ") +
                       std::strerror(error);
    }
    if (undo.offset + static_cast<off_t>(undo.size) > undo.oldSize) {
        if (const int cut = truncateRetrying(fd, undo.oldSize))
            trouble += "; nor can it be given back its old length of " +
                       std::to_string(undo.oldSize) + " bytes: " + std::strerror(cut);
    }
    // Best effort: the step that failed may well fail the flush again.
    syncRetrying(fd);
    return trouble;
}

// Writes bytes at an offset and flushes them; a failure at either step is undone.
Status writeUndoable(int fd, const std::filesystem::path& path, off_t offset,
                     std::span<const std::byte> bytes, std::span<const std::byte> known, Undo& undo)
{
    if (const int error = prepareUndo(fd, offset, bytes.size(), known, undo))
        return failure("Cannot read", path, error);
    if (const int error = writeAllAt(fd, bytes.data(), bytes.size(), offset, undo.written))
        return Status::failure(describe("Cannot write", path, error) + putBack(fd, undo));
    if (const int error = syncRetrying(fd))
        return Status::failure(describe("Cannot flush", path, error) + putBack(fd, undo));
    return {};
}

// Closes a descriptor that was written through. close() can report a write error of
// its own (on a network file system); the write is then undone through a copy of the
// descriptor taken before, since the closed one is gone whatever close answers.
Status closeUndoable(Descriptor& file, const std::filesystem::path& path, const Undo& undo)
{
    Descriptor spare(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
    const int spareError = spare.valid() ? 0 : errno;
    if (const int error = file.closeChecked()) {
        std::string message = describe("Cannot close", path, error);
        if (spare.valid())
            message += putBack(spare.get(), undo);
        else
            message +=
                std::string("; nor can what it wrote be undone: ") + std::strerror(spareError);
        return Status::failure(std::move(message));
    }
    return {};
}

// The 0-based offset of a 1-based position that a write of `size` bytes can start at,
// or -1.
off_t offsetOf(std::int64_t position, std::size_t size)
{
    if (position < 1 ||
        position - 1 > std::numeric_limits<off_t>::max() - static_cast<std::int64_t>(size))
        return -1;
    return static_cast<off_t>(position - 1);
}

// A rename is only durable once the folder that holds the name is on disk too.
int syncFolder(const std::filesystem::path& folder)
{
    Descriptor dir(openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (!dir.valid())
        return errno;
    return syncRetrying(dir.get());
}

} // namespace

std::filesystem::path programFolder()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path())
        return exe.parent_path();
    // Without /proc the working folder is the best guess left.
    std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : here;
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

// --- KeptFile ---------------------------------------------------------------------------

namespace {

enum class Lock { Held, HeldByOther, Failed };

Lock lockExclusive(int fd, int& error)
{
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    error = rc == 0 ? 0 : errno;
    return rc == 0 ? Lock::Held : error == EWOULDBLOCK ? Lock::HeldByOther : Lock::Failed;
}

bool isFileOf(int fd, const struct stat& st)
{
    struct stat held
    {
    };
    return ::fstat(fd, &held) == 0 && isSameFile(held, st);
}

} // namespace

KeptFile::KeptFile(std::filesystem::path path) : m_path(std::move(path))
{
    std::filesystem::path target = m_path;
    if (followLinks(target) != 0 || !target.has_filename())
        return; // opened by its path as given; the open reports what is wrong
    m_folderPath = target.parent_path();
    if (m_folderPath.empty())
        m_folderPath = ".";
    m_name = target.filename();
    // O_PATH needs no right to list the folder, only to pass through it.
    m_folder = openRetrying(m_folderPath.c_str(), O_PATH | O_DIRECTORY);
}

KeptFile::~KeptFile()
{
    for (const int fd : {m_fileLock, m_folderLock, m_folder}) {
        if (fd >= 0)
            ::close(fd);
    }
}

int KeptFile::openAt(int flags, unsigned mode, bool& absent, Status& status) const
{
    Opened opened = m_folder >= 0 ? openRegularAt(m_folder, m_name, m_path, flags, mode)
                                  : openRegular(m_path, flags, mode);
    absent = opened.absent;
    status = std::move(opened.status);
    return opened.fd;
}

KeptFile::Claim KeptFile::claim(std::string& reason)
{
    reason.clear();
    std::string why;
    int error = 0;

    // The folder, for the paths that reach this file by other names.
    Lock folder = Lock::Failed;
    if (m_folder >= 0) {
        // flock needs a descriptor opened for reading, which a folder that cannot be
        // listed does not give; its file's lock below still guards it.
        const int fd = openRetrying(".", O_RDONLY | O_DIRECTORY, 0, m_folder);
        if (fd < 0) {
            why =
                "cannot open the folder \"" + m_folderPath.string() + "\": " + std::strerror(errno);
        } else {
            folder = lockExclusive(fd, error);
            if (folder == Lock::Held)
                m_folderLock = fd;
            else
                ::close(fd);
            if (folder == Lock::Failed)
                why = "cannot lock the folder \"" + m_folderPath.string() +
                      "\": " + std::strerror(error);
        }
    }

    // The file itself, for its hard links and where the folder cannot be locked. An
    // absent file is created now, as the start of play would create it.
    Lock file = Lock::Failed;
    bool absent = false;
    Status opened;
    const int fd = openAt(O_RDONLY | O_CREAT, 0666, absent, opened);
    if (fd < 0) {
        if (!why.empty())
            why += "; ";
        why += "cannot open: " + opened.message();
    } else {
        file = lockExclusive(fd, error);
        if (file == Lock::Held) {
            m_fileLock = fd;
        } else {
            ::close(fd);
            if (file == Lock::Failed) {
                if (!why.empty())
                    why += "; ";
                why += "cannot lock \"" + m_path.string() + "\": " + std::strerror(error);
            }
        }
    }

    if (folder == Lock::HeldByOther || file == Lock::HeldByOther) {
        for (int* held : {&m_folderLock, &m_fileLock}) {
            if (*held >= 0)
                ::close(std::exchange(*held, -1));
        }
        return Claim::HeldByOther;
    }
    if (folder == Lock::Held || file == Lock::Held)
        return Claim::Held;
    reason = why;
    return Claim::Unlockable;
}

Status KeptFile::readBlocks(std::size_t blockSize,
                            const std::function<bool(std::span<const std::byte>)>& consume) const
{
    if (blockSize == 0)
        return Status::failure("Cannot read \"" + m_path.string() + "\" in blocks of no bytes");
    bool absent = false;
    Status status;
    const int fd = openAt(O_RDONLY, 0, absent, status);
    if (fd < 0)
        return status;
    Descriptor file(fd);
    Change reading(file.get(), m_path, 0);
    return reading.readBlocks(blockSize, consume);
}

Status KeptFile::change(const std::function<Status(Change&)>& change) const
{
    bool absent = false;
    Status status;
    const int fd = openAt(O_RDWR | O_CREAT, 0666, absent, status);
    if (fd < 0)
        return status;
    Descriptor file(fd);
    struct stat st
    {
    };
    if (::fstat(file.get(), &st) != 0)
        return failure("Cannot examine", m_path);

    // Another file under the name (one moved in, or made anew after the old was
    // deleted) is this game's accounts from now on: the claim moves to it, unless
    // another game holds it, which then keeps it alone.
    if (m_fileLock >= 0 && !isFileOf(m_fileLock, st)) {
        int error = 0;
        switch (lockExclusive(file.get(), error)) {
        case Lock::Held: {
            const int kept = ::fcntl(file.get(), F_DUPFD_CLOEXEC, 0);
            if (kept >= 0)
                ::close(std::exchange(m_fileLock, kept));
            break;
        }
        case Lock::HeldByOther:
            return Status::failure("Cannot write \"" + m_path.string() +
                                   "\": another game now keeps the file under this name");
        case Lock::Failed:
            break;
        }
    }

    Change changing(file.get(), m_path, st.st_size);
    if (Status changed = change(changing); !changed)
        return changed;
    if (!changing.m_undo)
        return {};
    return closeUndoable(file, m_path, *changing.m_undo);
}

Status KeptFile::Change::readBlocks(std::size_t blockSize,
                                    const std::function<bool(std::span<const std::byte>)>& consume)
{
    if (blockSize == 0)
        return Status::failure("Cannot read \"" + m_path.string() + "\" in blocks of no bytes");
    std::vector<std::byte> block(blockSize);
    off_t offset = 0;
    for (;;) {
        // Every block is filled before it is handed on, so that only the last is short.
        std::size_t used = 0;
        if (const int error = readFullyAt(m_fd, block.data(), blockSize, offset, used))
            return failure("Cannot read", m_path, error);
        offset += static_cast<off_t>(used);
        if (used > 0 && !consume(std::span<const std::byte>(block.data(), used)))
            return {};
        if (used < blockSize)
            return {};
    }
}

Status KeptFile::Change::readAt(std::int64_t position, std::span<std::byte> out, std::size_t& got)
{
    got = 0;
    const off_t offset = offsetOf(position, out.size());
    if (offset < 0)
        return Status::failure("Cannot read \"" + m_path.string() + "\" at byte position " +
                               std::to_string(position));
    if (const int error = readFullyAt(m_fd, out.data(), out.size(), offset, got))
        return failure("Cannot read", m_path, error);
    m_readOffset = offset;
    m_read.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(got));
    return {};
}

Status KeptFile::Change::writeAt(std::int64_t position, std::span<const std::byte> bytes)
{
    const off_t offset = offsetOf(position, bytes.size());
    if (offset < 0 || m_undo)
        return Status::failure("Cannot write \"" + m_path.string() + "\" at byte position " +
                               std::to_string(position));
    const std::span<const std::byte> known =
        m_readOffset == offset ? std::span<const std::byte>(m_read) : std::span<const std::byte>();
    Undo undo;
    if (Status written = writeUndoable(m_fd, m_path, offset, bytes, known, undo); !written)
        return written;
    m_undo = std::move(undo);
    return {};
}

namespace {

// Copies what the open `source` holds to `to`; messages name the source `from`.
Status copyOpened(Opened opened, const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (opened.absent)
        return failure("Cannot open", from, ENOENT);
    if (!opened.status)
        return opened.status;
    Descriptor source(opened.fd);
    struct stat st
    {
    };
    if (::fstat(source.get(), &st) != 0)
        return failure("Cannot examine", from);

    // The rename below would put a new file in place of a link, or of a device or a
    // FIFO. A link has the file it leads to replaced instead, and stays; anything else
    // that is not a regular file is left alone.
    std::filesystem::path target = to;
    if (const int error = followLinks(target))
        return failure("Cannot follow the link", to, error);
    struct stat existing
    {
    };
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            return refuse("Cannot copy to", to, existing.st_mode);
    } else if (errno != ENOENT) {
        return failure("Cannot examine", to);
    } else if (target != to) {
        return Status::failure("Cannot copy to \"" + to.string() + "\": Is a link to \"" +
                               target.string() + "\", which does not exist");
    }

    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    // Hidden and beside the destination, so the rename never crosses file systems.
    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".XXXXXX";
    std::string pattern = (folder / tempName).string();
    int tempFd;
    do {
        tempFd = ::mkostemp(pattern.data(), O_CLOEXEC);
    } while (tempFd < 0 && errno == EINTR);
    if (tempFd < 0)
        return failure("Cannot create a file in", folder);
    Descriptor temp(tempFd);
    const std::filesystem::path tempPath = pattern;

    auto abandon = [&](Status status) {
        ::unlink(tempPath.c_str());
        return status;
    };

    std::vector<std::byte> block(kBlockSize);
    off_t written = 0;
    for (;;) {
        std::size_t got = 0;
        if (const int error = readFully(source.get(), block.data(), block.size(), got))
            return abandon(failure("Cannot read", from, error));
        if (got > 0) {
            if (const int error = writeAllAt(temp.get(), block.data(), got, written))
                return abandon(failure("Cannot write", to, error));
            written += static_cast<off_t>(got);
        }
        if (got < block.size())
            break;
    }
    // mkstemp makes the file private; the copy gets the source's permissions instead.
    if (::fchmod(temp.get(), st.st_mode & 07777) != 0)
        return abandon(failure("Cannot set the permissions of", to));
    if (const int error = syncRetrying(temp.get()))
        return abandon(failure("Cannot flush", to, error));
    if (const int error = temp.closeChecked())
        return abandon(failure("Cannot close", to, error));
    if (::rename(tempPath.c_str(), target.c_str()) != 0)
        return abandon(failure("Cannot replace", to));
    if (const int error = syncFolder(folder))
        return failure("Cannot flush the folder", folder, error);
    return {};
}

Status copiedOntoItself(const std::filesystem::path& from)
{
    return Status::failure("Cannot copy \"" + from.string() + "\" onto itself");
}

} // namespace

bool KeptFile::isThisFile(const std::filesystem::path& other) const
{
    if (m_folder < 0)
        return sameFile(m_path, other);
    struct stat kept
    {
    };
    struct stat st
    {
    };
    return ::fstatat(m_folder, m_name.c_str(), &kept, 0) == 0 && ::stat(other.c_str(), &st) == 0 &&
           isSameFile(kept, st);
}

Status KeptFile::copyTo(const std::filesystem::path& to) const
{
    // The copy renames a new file over its destination: onto this file, it would put
    // this file's bytes of a moment ago in place of the one the game goes on writing.
    if (isThisFile(to))
        return copiedOntoItself(m_path);
    Opened opened;
    opened.fd = openAt(O_RDONLY, 0, opened.absent, opened.status);
    return copyOpened(std::move(opened), m_path, to);
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    struct stat first
    {
    };
    struct stat second
    {
    };
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           isSameFile(first, second);
}

} // namespace runtime
