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

Status readWholeFile(const std::filesystem::path& path, std::vector<std::byte>& out)
{
    Descriptor file(openRetrying(path.c_str(), O_RDONLY));
    if (!file.valid()) {
        if (errno == ENOENT) {
            out.clear();
            return {};
        }
        return failure("Cannot open", path);
    }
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
    Descriptor file(openRetrying(path.c_str(), O_RDONLY));
    if (!file.valid())
        return errno == ENOENT ? Status{} : failure("Cannot open", path);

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

    Descriptor file(openRetrying(path.c_str(), O_WRONLY | O_CREAT, 0666));
    if (!file.valid())
        return failure("Cannot open", path);

    struct stat st
    {
    };
    if (::fstat(file.get(), &st) != 0)
        return failure("Cannot examine", path);
    const off_t oldSize = st.st_size;

    // A write past the old end that fails at any step, half-way on a full disk or at
    // the flush or the close after it, must not leave a fragment of a record behind:
    // the file gets its old length back. A write inside the file has nothing to undo.
    const bool extends = S_ISREG(st.st_mode) && offset + static_cast<off_t>(bytes.size()) > oldSize;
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

    Descriptor source(openRetrying(from.c_str(), O_RDONLY));
    if (!source.valid())
        return failure("Cannot open", from);
    struct stat st
    {
    };
    if (::fstat(source.get(), &st) != 0)
        return failure("Cannot examine", from);
    if (S_ISDIR(st.st_mode))
        return failure("Cannot copy", from, EISDIR);

    std::filesystem::path folder = to.parent_path();
    if (folder.empty())
        folder = ".";
    // Hidden and beside the destination, so the rename never crosses file systems.
    std::string tempName = ".";
    tempName += to.filename().string();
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
    if (::rename(tempPath.c_str(), to.c_str()) != 0)
        return abandon(failure("Cannot replace", to));
    if (const int error = syncFolder(folder))
        return failure("Cannot flush the folder", folder, error);
    return {};
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

} // namespace runtime
