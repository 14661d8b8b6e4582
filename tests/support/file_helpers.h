#pragma once

#include <bit>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

using Bytes = std::vector<std::byte>;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dw-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
        // Others may need to look in, see ReadOnly below.
        std::filesystem::permissions(m_path, std::filesystem::perms(0755));
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms(0755), ec);
        std::filesystem::remove_all(m_path, ec);
    }

    const std::filesystem::path& path() const noexcept { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline Bytes bytesOf(std::initializer_list<int> values)
{
    Bytes out;
    for (const int v : values)
        out.push_back(static_cast<std::byte>(v));
    return out;
}

inline Bytes bytesOf(const std::string& text)
{
    Bytes out;
    for (const char c : text)
        out.push_back(static_cast<std::byte>(c));
    return out;
}

// "85 ff 00" -> bytes; blanks between the pairs are for the reader.
inline Bytes hex(std::string_view text)
{
    Bytes out;
    int high = -1;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("not hex");
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<std::byte>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0)
        throw std::invalid_argument("odd hex");
    return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// The whole file as it is on disk; throws when it cannot be read.
inline Bytes readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes out(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        out[i] = static_cast<std::byte>(chars[i]);
    return out;
}

inline void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Makes a folder and the files in it read-only for this process. Permission bits do
// not stop root, so a process running as root also drops to the "nobody" user for
// the lifetime of the guard.
class ReadOnly
{
public:
    explicit ReadOnly(const std::filesystem::path& folder) : m_folder(folder)
    {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms(0444));
        fs::permissions(folder, fs::perms(0555));
        if (::geteuid() == 0) {
            if (::seteuid(65534) != 0)
                throw std::runtime_error("cannot drop root");
            m_droppedRoot = true;
        }
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly()
    {
        if (m_droppedRoot && ::seteuid(0) != 0)
            std::abort(); // the rest of the run would test the wrong thing
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(m_folder, fs::perms(0755), ec);
        for (const auto& entry : fs::directory_iterator(m_folder, ec))
            fs::permissions(entry.path(), fs::perms(0644), ec);
    }

private:
    std::filesystem::path m_folder;
    bool m_droppedRoot = false;
};

// Limits the size of any file this process writes, the way a full disk does: a write
// past the limit fails with EFBIG (root is held to it as well). SIGXFSZ is ignored
// meanwhile, as the game ignores it (runtime::ignoreFileSizeSignal); that the game does
// is shown by the tests that run in a child process with the signal at its default
// (inChild below), where a forgotten ignore ends the child.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("cannot limit the file size");
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

// Runs `body` in a child process with SIGXFSZ at its default disposition, as a program
// starts, and answers how the child ended: the code body answered, or 128 plus the
// number of the signal that ended it. GoogleTest's checks do not reach across the fork;
// the body answers 0 for a pass and its own code for each way it can fail.
inline int inChild(const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        int code = 125;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Sets the file size limit of this process for good: for a child of inChild.
inline void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the file size");
}

// Ends the test program with a message when the code under guard has not returned in
// time. An open that waits for good (a FIFO nobody writes to) then fails its own test
// instead of holding up the whole run; it is no measure of speed.
class HangGuard
{
public:
    explicit HangGuard(unsigned seconds = 20)
    {
        struct sigaction action
        {
        };
        action.sa_handler = &expired;
        ::sigaction(SIGALRM, &action, &m_old);
        ::alarm(seconds);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    ~HangGuard()
    {
        ::alarm(0);
        ::sigaction(SIGALRM, &m_old, nullptr);
    }

private:
    static void expired(int)
    {
        static const char message[] = "\nFAILED: a file operation did not return in time\n";
        [[maybe_unused]] const auto n = ::write(STDERR_FILENO, message, sizeof message - 1);
        ::_exit(EXIT_FAILURE);
    }

    struct sigaction m_old
    {
    };
};

inline void makeFifo(const std::filesystem::path& path)
{
    if (::mkfifo(path.c_str(), 0644) != 0)
        throw std::runtime_error("mkfifo " + path.string() + ": " + std::strerror(errno));
}

// A Unix socket's name in the file system; it stays after the socket is closed.
inline void makeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (name.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + name);
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!bound)
        throw std::runtime_error("cannot make the socket " + name);
}

// A character device node like /dev/null, made in a test folder so that nothing the
// test does can harm the real one. Only root may make one: false elsewhere.
inline bool makeNullDevice(const std::filesystem::path& path)
{
    return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

// What the path itself is, without following a link.
inline std::filesystem::file_type kindOf(const std::filesystem::path& path)
{
    return std::filesystem::symlink_status(path).type();
}

} // namespace test_support
