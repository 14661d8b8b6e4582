#include "runtime/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace runtime {

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    // Close-on-exec: a browser started from the game must not inherit the claim and
    // keep it after the game has ended.
    do {
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        m_reason = std::string("cannot open \"") + folder.string() + "\": " + std::strerror(errno);
        return;
    }
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        m_state = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        m_state = State::HeldByOther;
    } else {
        m_reason = std::string("cannot lock \"") + folder.string() + "\": " + std::strerror(errno);
    }
    ::close(m_fd);
    m_fd = -1;
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the only descriptor releases the lock
}

} // namespace runtime
