#pragma once

#include <filesystem>
#include <string>

namespace runtime {

// A claim on a folder that lasts as long as this object, held as an advisory lock that
// the kernel drops when the process ends in any way, so a crash never locks anybody out.
// Two games on one accounts file would each save their own copy of a player over the
// other's; the game claims the folder of its accounts file before it reads it.
class FolderLock
{
public:
    enum class State {
        Held,        // this process holds the folder
        HeldByOther, // another process holds it
        Unlockable,  // the folder cannot be locked at all (no locks on its file system)
    };

    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const noexcept { return m_state; }
    // Why the folder could not be locked, for Unlockable.
    const std::string& reason() const noexcept { return m_reason; }

private:
    int m_fd = -1;
    State m_state = State::Unlockable;
    std::string m_reason;
};

} // namespace runtime
