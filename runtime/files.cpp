#include "runtime/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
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

int openRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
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

Opened openRegular(const std::filesystem::path& path, int flags, mode_t mode = 0)
{
    Opened opened;
    const int fd = openRetrying(path.c_str(), flags | O_NONBLOCK | O_NOCTTY, mode);
    if (fd < 0) {
        const int error = errno;
        // A FIFO without a reader and a socket cannot even be opened (ENXIO); the
        // player learns what stands there rather than "No such device or address".
        struct stat st
        {
        };
        if (error != ENOENT && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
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
// failing read.
int readFully(int fd, std::byte* data, std::size_t size, std::size_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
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

// Reads until end of file. Answers 0 or the errno of the failing read.
int readAll(int fd, std::vector<std::byte>& out)
{
    struct stat st
    {
    };
    std::size_t expected = kBlockSize;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        expected = static_cast<std::size_t>(st.st_size) + 1; // +1 sees the end in one call
    out.clear();
    out.resize(expected);
    std::size_t used = 0;
    for (;;) {
        if (used == out.size())
            out.resize(out.size() + kBlockSize);
        std::size_t got = 0;
        if (const int error = readFully(fd, out.data() + used, out.size() - used, got))
            return error;
        used += got;
        if (used < out.size())
            break; // the file ended before the buffer was full
    }
    out.resize(used);
    return 0;
}

// Writes everything at an offset. A short write (a full disk, a file size limit) is
// continued so that the real reason comes back as an errno.
int writeAllAt(int fd, const std::byte* data, std::size_t size, off_t offset)
{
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
    }
    return 0;
}

int syncRetrying(int fd)
{
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

// Cuts the file back through its descriptor while that is open, else (after a failed
// close has given the descriptor up) through its path. Answers 0 or the errno.
int truncateRetrying(int fd, const std::filesystem::path& path, off_t size)
{
    int rc;
    do {
        rc = fd >= 0 ? ::ftruncate(fd, size) : ::truncate(path.c_str(), size);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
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

Status fileSize(const std::filesystem::path& path, std::uintmax_t& size)
{
    // No open: a look at the file is enough and can wait for nothing.
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return failure("Cannot examine", path);
        size = 0;
        return {};
    }
    if (!S_ISREG(st.st_mode))
        return refuse("Cannot open", path, st.st_mode);
    size = static_cast<std::uintmax_t>(st.st_size);
    return {};
}

Status readWholeFile(const std::filesystem::path& path, std::vector<std::byte>& out)
{
    Opened opened = openRegular(path, O_RDONLY);
    if (opened.absent) {
        out.clear();
        return {};
    }
    if (!opened.status)
        return opened.status;
    Descriptor file(opened.fd);
    // Read into a scratch buffer so that a failed read leaves the caller's bytes alone.
    std::vector<std::byte> bytes;
    if (const int error = readAll(file.get(), bytes))
        return failure("Cannot read", path, error);
    out = std::move(bytes);
    return {};
}

Status readBlocks(const std::filesystem::path& path, std::size_t blockSize,
                  const std::function<bool(std::span<const std::byte>)>& consume)
{
    if (blockSize == 0)
        return Status::failure("Cannot read \"" + path.string() + "\" in blocks of no bytes");
    Opened opened = openRegular(path, O_RDONLY);
    if (opened.absent || !opened.status)
        return opened.status;
    Descriptor file(opened.fd);

    std::vector<std::byte> block(blockSize);
    for (;;) {
        // Every block is filled before it is handed on, so that only the last is short.
        std::size_t used = 0;
        if (const int error = readFully(file.get(), block.data(), blockSize, used))
            return failure("Cannot read", path, error);
        if (used > 0 && !consume(std::span<const std::byte>(block.data(), used)))
            return {};
        if (used < blockSize)
            return {};
    }
}

Status writeAt(const std::filesystem::path& path, std::int64_t position,
               std::span<const std::byte> bytes)
{
    if (position < 1 ||
        position - 1 > std::numeric_limits<off_t>::max() - static_cast<std::int64_t>(bytes.size()))
        return Status::failure("Cannot write \"" + path.string() + "\" at byte position " +
                               std::to_string(position));
    const off_t offset = static_cast<off_t>(position - 1);

    Opened opened = openRegular(path, O_WRONLY | O_CREAT, 0666);
    if (!opened.status)
        return opened.status;
    Descriptor file(opened.fd);

    struct stat st
    {
    };
    if (::fstat(file.get(), &st) != 0)
        return failure("Cannot examine", path);
    const off_t oldSize = st.st_size;

    // A write past the old end that fails at any step, half-way on a full disk or at
    // the flush or the close after it, must not leave a fragment of a record behind:
    // the file gets its old length back. A write inside the file has nothing to undo.
    const bool extends = offset + static_cast<off_t>(bytes.size()) > oldSize;
    const auto undo = [&](const char* what, int error) {
        std::string message = describe(what, path, error);
        if (extends) {
            if (const int cut = truncateRetrying(file.get(), path, oldSize))
                message += "; nor can it be given back its old length of " +
                           std::to_string(oldSize) + " bytes: " + std::strerror(cut);
        }
        return Status::failure(std::move(message));
    };

    if (const int error = writeAllAt(file.get(), bytes.data(), bytes.size(), offset))
        return undo("Cannot write", error);
    if (const int error = syncRetrying(file.get()))
        return undo("Cannot flush", error);
    if (const int error = file.closeChecked())
        return undo("Cannot close", error);
    return {};
}

Status copyFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (sameFile(from, to))
        return Status::failure("Cannot copy \"" + from.string() + "\" onto itself");

    Opened opened = openRegular(from, O_RDONLY);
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

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // A file is its device and inode: every spelling of a path, every symbolic link and
    // every hard link to it ends there, and nothing else does.
    struct stat first
    {
    };
    struct stat second
    {
    };
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace runtime
