#include "runtime/folder_lock.h"

#include "tests/support/file_helpers.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using runtime::FolderLock;
using State = FolderLock::State;

// A child process that holds the folder until it is killed. Answers its pid once the
// claim is taken.
pid_t childHolding(const std::filesystem::path& folder, bool execAfterwards)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        // Not destroyed on the way out: only the end of the process may drop the claim.
        auto* claim = new FolderLock(folder);
        const char held = claim->state() == State::Held ? 'y' : 'n';
        [[maybe_unused]] const auto written = ::write(ready[1], &held, 1);
        ::close(ready[1]);
        if (execAfterwards)
            ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 'n';
    [[maybe_unused]] const auto got = ::read(ready[0], &held, 1);
    ::close(ready[0]);
    if (held != 'y') {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

void killAndReap(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST(FolderLock, OneClaimAtATimeAndFreeAgainWhenItGoes)
{
    test_files::TempFolder folder;
    {
        const FolderLock first(folder.path());
        ASSERT_EQ(first.state(), State::Held);
        const FolderLock second(folder.path());
        EXPECT_EQ(second.state(), State::HeldByOther);
        // Another folder is another game.
        test_files::TempFolder other;
        EXPECT_EQ(FolderLock(other.path()).state(), State::Held);
    }
    EXPECT_EQ(FolderLock(folder.path()).state(), State::Held);
}

TEST(FolderLock, AProcessThatDiesLeavesNoClaimBehind)
{
    test_files::TempFolder folder;
    const pid_t holder = childHolding(folder.path(), false);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(FolderLock(folder.path()).state(), State::HeldByOther);
    killAndReap(holder);
    EXPECT_EQ(FolderLock(folder.path()).state(), State::Held);
}

// A program the game starts (the browser for a web page) outlives it often; it must not
// take the claim along.
TEST(FolderLock, ProgramsStartedFromTheHolderDoNotInheritTheClaim)
{
    test_files::TempFolder folder;
    const pid_t holder = childHolding(folder.path(), true);
    ASSERT_GT(holder, 0);
    // The child has replaced itself with another program by now or shortly; its claim
    // goes with the old program.
    bool freed = false;
    for (int i = 0; i < 200 && !freed; ++i) {
        freed = FolderLock(folder.path()).state() == State::Held;
        if (!freed)
            ::usleep(10'000);
    }
    EXPECT_TRUE(freed);
    killAndReap(holder);
}

TEST(FolderLock, AFolderThatCannotBeLockedSaysWhy)
{
    test_files::TempFolder folder;
    const FolderLock missing(folder / "not-there");
    EXPECT_EQ(missing.state(), State::Unlockable);
    EXPECT_NE(missing.reason().find("not-there"), std::string::npos) << missing.reason();
}

} // namespace
