#include "runtime/files.h"

#include "tests/support/file_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using runtime::KeptFile;
using Claim = KeptFile::Claim;
using test_support::Bytes;
using test_support::bytesOf;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeBytes;

Claim claimOf(KeptFile& file)
{
    std::string reason;
    return file.claim(reason);
}

// One change that writes the bytes at the position.
runtime::Status write(const KeptFile& file, std::int64_t position, const std::string& text)
{
    const Bytes bytes = bytesOf(text);
    return file.change([&](KeptFile::Change& change) { return change.writeAt(position, bytes); });
}

// A child process that claims the file and holds it until it is killed. Answers its pid
// once the claim is taken.
pid_t childHolding(const fs::path& path, bool execAfterwards)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        // Not destroyed on the way out: only the end of the process may drop the claim.
        auto* kept = new KeptFile(path);
        const char held = claimOf(*kept) == Claim::Held ? 'y' : 'n';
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

Claim claimOf(const fs::path& path)
{
    KeptFile file(path);
    return claimOf(file);
}

TEST(KeptFile, AProcessThatDiesLeavesNoClaimBehind)
{
    TempFolder dir;
    const pid_t holder = childHolding(dir / "Players.dat", false);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(claimOf(dir / "Players.dat"), Claim::HeldByOther);
    killAndReap(holder);
    EXPECT_EQ(claimOf(dir / "Players.dat"), Claim::Held);
}

// A program the game starts (the browser for a web page) outlives it often; it must not
// take the claim along.
TEST(KeptFile, ProgramsStartedFromTheHolderDoNotInheritTheClaim)
{
    TempFolder dir;
    const pid_t holder = childHolding(dir / "Players.dat", true);
    ASSERT_GT(holder, 0);
    // The child has replaced itself with another program by now or shortly; its claim
    // goes with the old program.
    bool freed = false;
    for (int i = 0; i < 200 && !freed; ++i) {
        freed = claimOf(dir / "Players.dat") == Claim::Held;
        if (!freed)
            ::usleep(10'000);
    }
    EXPECT_TRUE(freed);
    killAndReap(holder);
}

TEST(KeptFile, OneClaimAtATimeTheFileMadeIfAbsentAndFreeAgainWhenItGoes)
{
    TempFolder dir;
    {
        KeptFile first(dir / "Players.dat");
        ASSERT_EQ(claimOf(first), Claim::Held);
        EXPECT_TRUE(fs::is_regular_file(dir / "Players.dat"));
        EXPECT_EQ(fs::file_size(dir / "Players.dat"), 0u);
        KeptFile second(dir / "Players.dat");
        EXPECT_EQ(claimOf(second), Claim::HeldByOther);
    }
    KeptFile again(dir / "Players.dat");
    EXPECT_EQ(claimOf(again), Claim::Held);
}

// Two program folders whose accounts files are hard links of one file: the folders
// differ, the file does not.
TEST(KeptFile, AHardLinkInAnotherFolderIsTheSameFile)
{
    TempFolder a;
    TempFolder b;
    writeBytes(a / "Players.dat", bytesOf("records"));
    fs::create_hard_link(a / "Players.dat", b / "Players.dat");
    KeptFile first(a / "Players.dat");
    ASSERT_EQ(claimOf(first), Claim::Held);
    KeptFile second(b / "Players.dat");
    EXPECT_EQ(claimOf(second), Claim::HeldByOther);
}

// Two folders whose accounts files are links to a file that is not there yet: both lead
// to the one folder where it will be made.
TEST(KeptFile, LinksToAFileNotThereYetLeadToTheFolderItWillBeMadeIn)
{
    TempFolder target;
    TempFolder a;
    TempFolder b;
    fs::create_symlink(target / "accounts.dat", a / "Players.dat");
    fs::create_symlink(target / "accounts.dat", b / "Players.dat");
    KeptFile first(a / "Players.dat");
    ASSERT_EQ(claimOf(first), Claim::Held);
    EXPECT_TRUE(fs::is_regular_file(target / "accounts.dat"));
    KeptFile second(b / "Players.dat");
    EXPECT_EQ(claimOf(second), Claim::HeldByOther);
    ASSERT_TRUE(write(first, 1, "alice").ok());
    EXPECT_EQ(readBytes(target / "accounts.dat"), bytesOf("alice"));
}

// The folder renamed under a running game, and a new one made under the old name with a
// copy of the file: the game goes on writing the file it claimed, in the renamed folder,
// and a game in the new folder has a file of its own.
TEST(KeptFile, ARenamedFolderTakesTheWritesAlong)
{
    TempFolder root;
    const fs::path folder = root / "game";
    fs::create_directory(folder);
    writeBytes(folder / "Players.dat", bytesOf("old"));
    KeptFile running(folder / "Players.dat");
    ASSERT_EQ(claimOf(running), Claim::Held);

    fs::rename(folder, root / "game.moved");
    fs::create_directory(folder);
    writeBytes(folder / "Players.dat", bytesOf("old"));
    KeptFile newcomer(folder / "Players.dat");
    EXPECT_EQ(claimOf(newcomer), Claim::Held);

    ASSERT_TRUE(write(running, 1, "NEW").ok());
    EXPECT_EQ(readBytes(root / "game.moved" / "Players.dat"), bytesOf("NEW"));
    EXPECT_EQ(readBytes(folder / "Players.dat"), bytesOf("old"));
    std::string read;
    ASSERT_TRUE(running
                    .readBlocks(16,
                                [&](std::span<const std::byte> block) {
                                    for (const std::byte b : block)
                                        read += static_cast<char>(b);
                                    return true;
                                })
                    .ok());
    EXPECT_EQ(read, "NEW");
}

// After the rename the path the file was made with names the newcomer's file; what is
// copied out, and what counts as this file, is the file in the renamed folder.
TEST(KeptFile, ARenamedFolderIsCopiedFromAndGuardedAsTheFileHeld)
{
    TempFolder root;
    const fs::path folder = root / "game";
    const fs::path moved = root / "game.moved";
    fs::create_directory(folder);
    writeBytes(folder / "Players.dat", bytesOf("kept"));
    const KeptFile running(folder / "Players.dat");
    fs::rename(folder, moved);
    fs::create_directory(folder);
    writeBytes(folder / "Players.dat", bytesOf("newcomer"));
    fs::create_hard_link(moved / "Players.dat", root / "hard.dat");

    EXPECT_TRUE(running.isThisFile(moved / "Players.dat"));
    EXPECT_TRUE(running.isThisFile(root / "hard.dat"));
    EXPECT_TRUE(running.isThisFile(root / "game" / ".." / "game.moved" / "Players.dat"));
    EXPECT_FALSE(running.isThisFile(folder / "Players.dat"));
    EXPECT_FALSE(running.isThisFile(root / "absent"));

    ASSERT_TRUE(running.copyTo(root / "backup").ok());
    EXPECT_EQ(readBytes(root / "backup"), bytesOf("kept"));
    ASSERT_TRUE(running.copyTo(folder / "Players.dat").ok()) << "another file now";
    EXPECT_EQ(readBytes(folder / "Players.dat"), bytesOf("kept"));

    writeBytes(folder / "Players.dat", bytesOf("newcomer"));
    for (const fs::path& live : {moved / "Players.dat", root / "hard.dat"}) {
        SCOPED_TRACE(live.string());
        const runtime::Status status = running.copyTo(live);
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.message().find("onto itself"), std::string::npos) << status.message();
        EXPECT_TRUE(fs::equivalent(moved / "Players.dat", root / "hard.dat"));
        EXPECT_EQ(readBytes(moved / "Players.dat"), bytesOf("kept"));
    }
}

// A folder the user may write in and pass through but not list (mode 0733) cannot be
// locked; its file can, and two games in it are still one too many. Run as a user held
// to the permission bits, which root is not.
TEST(KeptFile, AFolderThatCannotBeListedIsGuardedByItsFile)
{
    TempFolder root;
    const fs::path folder = root / "unlistable";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms(0733));
    const int ended = test_support::inChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 10;
        KeptFile first(folder / "Players.dat");
        std::string reason;
        if (first.claim(reason) != Claim::Held)
            return 11;
        KeptFile second(folder / "Players.dat");
        if (second.claim(reason) != Claim::HeldByOther)
            return 12;
        if (!write(first, 1, "alice").ok())
            return 13;
        return 0;
    });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(readBytes(folder / "Players.dat"), bytesOf("alice"));
}

TEST(KeptFile, WhatCannotBeLockedAtAllSaysWhy)
{
    TempFolder dir;
    KeptFile missing(dir / "not-there" / "Players.dat");
    std::string reason;
    EXPECT_EQ(missing.claim(reason), Claim::Unlockable);
    EXPECT_NE(reason.find("not-there"), std::string::npos) << reason;
}

// Another program moves a file in under the name: the claim goes to that file, so that
// a game started on a hard link of it is turned away as for the old one.
TEST(KeptFile, TheClaimFollowsAFileMovedInUnderTheName)
{
    TempFolder dir;
    TempFolder elsewhere;
    writeBytes(dir / "Players.dat", bytesOf("old"));
    KeptFile running(dir / "Players.dat");
    ASSERT_EQ(claimOf(running), Claim::Held);

    writeBytes(dir / "incoming", bytesOf("replacement"));
    fs::create_hard_link(dir / "incoming", elsewhere / "Players.dat");
    fs::rename(dir / "incoming", dir / "Players.dat");
    ASSERT_TRUE(write(running, 1, "R").ok());
    EXPECT_EQ(readBytes(dir / "Players.dat"), bytesOf("Replacement"));
    KeptFile other(elsewhere / "Players.dat");
    EXPECT_EQ(claimOf(other), Claim::HeldByOther);
}

// ... unless another game holds the file moved in: then it is that game's alone.
TEST(KeptFile, AFileMovedInThatAnotherGameHoldsIsNotWritten)
{
    TempFolder dir;
    TempFolder elsewhere;
    writeBytes(dir / "Players.dat", bytesOf("old"));
    KeptFile running(dir / "Players.dat");
    ASSERT_EQ(claimOf(running), Claim::Held);

    writeBytes(elsewhere / "Players.dat", bytesOf("theirs"));
    KeptFile other(elsewhere / "Players.dat");
    ASSERT_EQ(claimOf(other), Claim::Held);
    fs::create_hard_link(elsewhere / "Players.dat", dir / "incoming");
    fs::rename(dir / "incoming", dir / "Players.dat");

    const runtime::Status status = write(running, 1, "MINE");
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find("another game"), std::string::npos) << status.message();
    EXPECT_EQ(readBytes(elsewhere / "Players.dat"), bytesOf("theirs"));
}

// What a change looks at and what it writes are one open file: a file moved in after
// the change began is not written.
TEST(KeptFile, AChangeReadsAndWritesOneFile)
{
    TempFolder dir;
    writeBytes(dir / "Players.dat", bytesOf("0123456789"));
    KeptFile file(dir / "Players.dat");
    const runtime::Status status = file.change([&](KeptFile::Change& change) {
        EXPECT_EQ(change.size(), 10);
        std::array<std::byte, 3> got{};
        std::size_t count = 0;
        EXPECT_TRUE(change.readAt(4, got, count).ok());
        EXPECT_EQ(count, 3u);
        EXPECT_EQ(Bytes(got.begin(), got.end()), bytesOf("345"));
        fs::rename(dir / "Players.dat", dir / "old.dat");
        writeBytes(dir / "Players.dat", bytesOf("other"));
        return change.writeAt(4, bytesOf("abc"));
    });
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(readBytes(dir / "old.dat"), bytesOf("012abc6789"));
    EXPECT_EQ(readBytes(dir / "Players.dat"), bytesOf("other"));
}

} // namespace
