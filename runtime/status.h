#pragma once

#include <string>
#include <utility>

namespace runtime {

// The outcome of an operation on the outside world (a file, the disk, the desktop).
// A failure carries a message saying what failed and where, fit to show the player.
class [[nodiscard]] Status
{
public:
    Status() = default;

    static Status failure(std::string message)
    {
        Status s;
        s.m_failed = true;
        s.m_message = std::move(message);
        return s;
    }

    bool ok() const noexcept { return !m_failed; }
    explicit operator bool() const noexcept { return ok(); }
    const std::string& message() const noexcept { return m_message; }

private:
    bool m_failed = false;
    std::string m_message;
};

} // namespace runtime
