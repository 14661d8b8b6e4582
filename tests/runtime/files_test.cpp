#include "runtime/files.h"

#include "tests/support/file_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ios>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::bytesOf;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeBytes;

// Larger than one read block, so reading and copying take several calls.
Bytes patternBytes(std::size_t size)
{
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<std::byte>((i * 7919 + i / 251) & 0xFF);
    return out;
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The game reads, writes and copies the accounts file only as a runtime::KeptFile; each
// call here makes one for the path, as a start of the game would.
runtime::Status readBlocks(const fs::path& path, std::size_t blockSize,
                           const std::function<bool(std::span<const std::byte>)>& consume)
{
    return runtime::KeptFile(path).readBlocks(blockSize, consume);
}

runtime::Status writeAt(const fs::path& path, std::int64_t position, const Bytes& bytes)
{
    return runtime::KeptFile(path).change(
        [&](runtime::KeptFile::Change& change) { return change.writeAt(position, bytes); });
}

runtime::Status copyFile(const fs::path& from, const fs::path& to)
{
    return runtime::KeptFile(from).copyTo(to);
}

TEST(ProgramFolder, HoldsTheRunningProgram)
{
    const fs::path folder = runtime::programFolder();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(runtime::sameFile(folder / fs::read_symlink("/proc/self/exe").filename(),
                                  "/proc/self/exe"));
}

TEST(ReadBlocks, HandsOnFullBlocksAndAShortLastOne)
{
    TempFolder dir;
    const Bytes content = patternBytes(10 * 1000 + 123);
    writeBytes(dir / "f", content);
    for (const std::size_t blockSize :
         {std::size_t{1000}, std::size_t{10123}, std::size_t{1} << 20}) {
        Bytes seen;
        std::vector<std::size_t> sizes;
        const runtime::Status status =
            readBlocks(dir / "f", blockSize, [&](std::span<const std::byte> block) {
                sizes.push_back(block.size());
                seen.insert(seen.end(), block.begin(), block.end());
                return true;
            });
        ASSERT_TRUE(status.ok()) << blockSize;
        EXPECT_EQ(seen, content) << blockSize;
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            EXPECT_EQ(sizes[i], blockSize);
        EXPECT_GT(sizes.back(), 0u);
    }
}

TEST(ReadBlocks, StopsWhenAskedAndReadsNothingOfAnAbsentFile)
{
    TempFolder dir;
    writeBytes(dir / "f", patternBytes(5000));
    int calls = 0;
    EXPECT_TRUE(
        readBlocks(dir / "f", 1000, [&](std::span<const std::byte>) { return ++calls < 2; }).ok());
    EXPECT_EQ(calls, 2);

    calls = 0;
    EXPECT_TRUE(readBlocks(dir / "absent", 1000, [&](std::span<const std::byte>) {
                    ++calls;
                    return true;
                }).ok());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(dir / "absent"));
}

TEST(ReadBlocks, ReportsAFileThatCannotBeRead)
{
    TempFolder dir;
    fs::create_directory(dir / "folder");
    const auto never = [](std::span<const std::byte>) { return true; };
    EXPECT_FALSE(readBlocks(dir / "folder", 1000, never).ok());
    EXPECT_FALSE(readBlocks(dir / "folder", 0, never).ok());
}

TEST(WriteAt, CreatesOverwritesAndExtendsWithoutShortening)
{
    TempFolder dir;
    const fs::path file = dir / "f";
    ASSERT_TRUE(writeAt(file, 1, bytesOf("abcdef")).ok());
    EXPECT_EQ(readBytes(file), bytesOf("abcdef"));
    ASSERT_TRUE(writeAt(file, 3, bytesOf("XY")).ok());
    EXPECT_EQ(readBytes(file), bytesOf("abXYef"));
    ASSERT_TRUE(writeAt(file, 6, bytesOf("123")).ok());
    EXPECT_EQ(readBytes(file), bytesOf("abXYe123"));
}

TEST(WriteAt, ReportsEveryFailure)
{
    TempFolder dir;
    fs::create_directory(dir / "folder");
    writeBytes(dir / "plain", bytesOf("x"));
    struct Case
    {
        const char* what;
        fs::path path;
        std::int64_t position;
    };
    const Case cases[] = {
        {"position 0", dir / "new", 0},
        {"negative position", dir / "new", -5},
        {"missing folder", dir / "nowhere" / "f", 1},
        {"a file used as a folder", dir / "plain" / "f", 1},
        {"a directory", dir / "folder", 1},
        {"a full disk", "/dev/full", 1},
    };
    for (const Case& c : cases) {
        const runtime::Status status = writeAt(c.path, c.position, bytesOf("data"));
        EXPECT_FALSE(status.ok()) << c.what;
        EXPECT_FALSE(status.message().empty()) << c.what;
    }
    // The change opens the file, and so makes it, before the write is asked for: an
    // accounts file without records, as the claim at start-up makes it anyway.
    EXPECT_TRUE(readBytes(dir / "new").empty());
    EXPECT_EQ(readBytes(dir / "plain"), bytesOf("x"));
}

TEST(WriteAt, AWriteCutShortLeavesTheFileAsItWas)
{
    TempFolder dir;
    const fs::path file = dir / "f";
    const Bytes before = patternBytes(100);
    writeBytes(file, before);
    {
        test_support::FileSizeLimit limit(120); // room for 20 of the 50 bytes
        EXPECT_FALSE(writeAt(file, 101, patternBytes(50)).ok());
    }
    EXPECT_EQ(readBytes(file), before);

    // Begun inside the file or past a gap after it: the old length comes back too.
    for (const std::int64_t position : {std::int64_t{81}, std::int64_t{111}}) {
        {
            test_support::FileSizeLimit limit(120);
            const runtime::Status status = writeAt(file, position, patternBytes(50));
            EXPECT_FALSE(status.ok()) << position;
            EXPECT_EQ(status.message().find("old length"), std::string::npos) << status.message();
        }
        // Every byte, not only the length: the bytes written over inside the file are
        // back as well.
        EXPECT_EQ(readBytes(file), before) << position;
    }
}

// As the game runs: SIGXFSZ at its default until the game ignores it. A write that
// crosses the limit then fails like a full disk, and the file keeps every old byte,
// whether the write began inside it, at its end or past a gap.
TEST(WriteAt, AFileSizeLimitNeitherEndsTheProgramNorTearsTheFile)
{
    TempFolder dir;
    const fs::path file = dir / "f";
    const Bytes before = patternBytes(100);
    struct Case
    {
        std::int64_t position;
        rlim_t limit;
    };
    // Inside a file already longer than the limit, across its end, at its end, past it.
    for (const Case c : {Case{41, 60}, Case{81, 120}, Case{101, 120}, Case{111, 120}}) {
        SCOPED_TRACE(c.position);
        writeBytes(file, before);
        const int ended = test_support::inChild([&] {
            runtime::ignoreFileSizeSignal();
            test_support::limitFileSize(c.limit);
            const runtime::Status status = writeAt(file, c.position, patternBytes(50));
            if (status.ok())
                return 1;
            if (status.message().find("Cannot write") == std::string::npos ||
                status.message().find(file.string()) == std::string::npos)
                return 2;
            return 0;
        });
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(readBytes(file), before);
    }
}

// What the test above guards against: a program that does not ignore the signal ends
// at the first write past the limit, so the child process is a true test of the game.
TEST(WriteAt, WithoutTheIgnoreAWritePastTheLimitEndsTheProgram)
{
    TempFolder dir;
    const fs::path file = dir / "f";
    writeBytes(file, patternBytes(100));
    const int ended = test_support::inChild([&] {
        test_support::limitFileSize(120);
        static_cast<void>(writeAt(file, 101, patternBytes(50)));
        return 0;
    });
    EXPECT_EQ(ended, 128 + SIGXFSZ);
}

TEST(CopyFile, CopiesWholeAndReplacesTheDestination)
{
    TempFolder dir;
    const Bytes content = patternBytes(2 * 1024 * 1024 + 5);
    writeBytes(dir / "from", content);
    writeBytes(dir / "to", bytesOf("old and longer than nothing"));
    const auto sourceTime = fs::last_write_time(dir / "from");

    ASSERT_TRUE(copyFile(dir / "from", dir / "to").ok());
    EXPECT_EQ(readBytes(dir / "to"), content);
    EXPECT_EQ(readBytes(dir / "from"), content);
    EXPECT_EQ(fs::last_write_time(dir / "from"), sourceTime);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"from", "to"}));
}

TEST(CopyFile, CopiesAnEmptyFile)
{
    TempFolder dir;
    writeBytes(dir / "from", {});
    ASSERT_TRUE(copyFile(dir / "from", dir / "to").ok());
    EXPECT_TRUE(readBytes(dir / "to").empty());
}

// A backup is the accounts file as it stands, its permissions too: a copy that came out
// private, or open to all, would lock out or let in people the original does not.
TEST(CopyFile, TheCopyKeepsTheSourcesPermissions)
{
    for (const fs::perms mode :
         {fs::perms(0644), fs::perms(0640), fs::perms(0604), fs::perms(0444), fs::perms(0755)}) {
        TempFolder dir;
        writeBytes(dir / "from", bytesOf("the accounts"));
        fs::permissions(dir / "from", mode);
        writeBytes(dir / "to", bytesOf("an older backup"));
        fs::permissions(dir / "to", fs::perms(0666));
        for (const char* to : {"to", "new"}) {
            ASSERT_TRUE(copyFile(dir / "from", dir / to).ok());
            EXPECT_EQ(fs::status(dir / to).permissions(), mode)
                << to << ": " << std::oct << static_cast<unsigned>(mode);
        }
    }
}

TEST(CopyFile, FailureLeavesSourceDestinationAndFolderAlone)
{
    TempFolder dir;
    const Bytes content = bytesOf("the accounts");
    writeBytes(dir / "from", content);
    writeBytes(dir / "to", bytesOf("keep me"));
    fs::create_directory(dir / "folder");
    fs::create_hard_link(dir / "from", dir / "hardlink");
    fs::create_symlink(dir / "from", dir / "symlink");
    struct Case
    {
        const char* what;
        fs::path from;
        fs::path to;
    };
    const Case cases[] = {
        {"absent source", dir / "absent", dir / "to"},
        {"source is a folder", dir / "folder", dir / "to"},
        {"missing destination folder", dir / "from", dir / "nowhere" / "to"},
        {"destination is a folder", dir / "from", dir / "folder"},
        {"onto itself", dir / "from", dir / "from"},
        {"onto itself, spelt otherwise", dir / "from", dir / "folder" / ".." / "from"},
        {"onto a hard link of itself", dir / "from", dir / "hardlink"},
        {"onto a symbolic link to itself", dir / "from", dir / "symlink"},
    };
    for (const Case& c : cases) {
        const runtime::Status status = copyFile(c.from, c.to);
        EXPECT_FALSE(status.ok()) << c.what;
        EXPECT_FALSE(status.message().empty()) << c.what;
        EXPECT_EQ(readBytes(dir / "from"), content) << c.what;
        EXPECT_EQ(readBytes(dir / "to"), bytesOf("keep me")) << c.what;
    }
    EXPECT_TRUE(fs::is_symlink(dir / "symlink"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"folder", "from", "hardlink", "symlink", "to"}));
}

TEST(CopyFile, AFullDiskLeavesNoHalfCopy)
{
    TempFolder dir;
    writeBytes(dir / "from", patternBytes(5000));
    writeBytes(dir / "to", bytesOf("keep me"));
    {
        test_support::FileSizeLimit limit(1000);
        EXPECT_FALSE(copyFile(dir / "from", dir / "to").ok());
    }
    EXPECT_EQ(readBytes(dir / "to"), bytesOf("keep me"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"from", "to"}));
}

// --- paths that lead to something other than a regular file ------------------------

// One of each kind that may stand where a file is expected. Each must be refused at
// once, named in the message, and left as it was: a FIFO without a writer would
// otherwise hold the open for good, and /dev/zero would be read without end.
class OddFiles : public ::testing::Test
{
protected:
    struct Odd
    {
        const char* what;
        fs::path path;
        fs::file_type kind;    // of the path itself
        fs::path linkTarget{}; // kept by a link
    };

    void SetUp() override
    {
        test_support::makeFifo(dir / "fifo");
        test_support::makeSocket(dir / "socket");
        fs::create_directory(dir / "folder");
        fs::create_symlink("/dev/zero", dir / "to-zero");
        fs::create_symlink("/dev/urandom", dir / "to-urandom");
        fs::create_symlink("/dev/null", dir / "to-null");
        fs::create_symlink("fifo", dir / "to-fifo");
        fs::create_symlink("to-fifo", dir / "to-to-fifo");
        odd = {
            {"a FIFO", dir / "fifo", fs::file_type::fifo},
            {"a socket", dir / "socket", fs::file_type::socket},
            {"a folder", dir / "folder", fs::file_type::directory},
            {"a link to /dev/zero", dir / "to-zero", fs::file_type::symlink, "/dev/zero"},
            {"a link to /dev/urandom", dir / "to-urandom", fs::file_type::symlink, "/dev/urandom"},
            {"a link to /dev/null", dir / "to-null", fs::file_type::symlink, "/dev/null"},
            {"a chain of links to a FIFO", dir / "to-to-fifo", fs::file_type::symlink, "to-fifo"},
        };
        if (test_support::makeNullDevice(dir / "device"))
            odd.push_back({"a character device", dir / "device", fs::file_type::character});
        names = namesIn(dir.path());
    }

    // The odd file is what it was and nothing was added beside it.
    void expectUntouched(const Odd& o) const
    {
        EXPECT_EQ(test_support::kindOf(o.path), o.kind) << o.what;
        if (!o.linkTarget.empty()) {
            EXPECT_EQ(fs::read_symlink(o.path), o.linkTarget) << o.what;
        }
        EXPECT_EQ(namesIn(dir.path()), names) << o.what;
    }

    static void expectRefusal(const runtime::Status& status, const Odd& o)
    {
        EXPECT_FALSE(status.ok()) << o.what;
        EXPECT_NE(status.message().find(o.path.string()), std::string::npos)
            << o.what << ": " << status.message();
    }

    TempFolder dir;
    std::vector<Odd> odd;
    std::vector<std::string> names;
    test_support::HangGuard guard;
};

TEST_F(OddFiles, AreNotRead)
{
    for (const Odd& o : odd) {
        std::size_t handedOn = 0;
        // Stops after a megabyte, so that a device without end cannot keep it busy.
        const runtime::Status status =
            readBlocks(o.path, 4096, [&](std::span<const std::byte> block) {
                handedOn += block.size();
                return handedOn < (std::size_t{1} << 20);
            });
        expectRefusal(status, o);
        EXPECT_EQ(handedOn, 0u) << o.what;
        expectUntouched(o);
    }
}

TEST_F(OddFiles, AreNotWritten)
{
    for (const Odd& o : odd) {
        expectRefusal(writeAt(o.path, 1, bytesOf("record")), o);
        expectUntouched(o);
    }
}

TEST_F(OddFiles, AreNotCopiedFrom)
{
    test_support::FileSizeLimit limit(1 << 20); // a copy of a device without end stops here
    for (const Odd& o : odd) {
        expectRefusal(copyFile(o.path, dir / "backup"), o);
        EXPECT_FALSE(fs::exists(dir / "backup")) << o.what;
        expectUntouched(o);
    }
}

TEST_F(OddFiles, AreNotReplacedByACopy)
{
    writeBytes(dir / "accounts", bytesOf("the accounts"));
    names = namesIn(dir.path());
    for (const Odd& o : odd) {
        expectRefusal(copyFile(dir / "accounts", o.path), o);
        expectUntouched(o);
    }
    EXPECT_EQ(readBytes(dir / "accounts"), bytesOf("the accounts"));
}

// A link in place of the accounts file is no odd file: it stands for the file it leads
// to, which reads as empty while absent and is created by the first write.
TEST(WriteAt, ThroughALinkWritesTheFileItLeadsTo)
{
    TempFolder dir;
    fs::create_symlink("real", dir / "link");
    std::size_t read = 0;
    ASSERT_TRUE(readBlocks(dir / "link", 16, [&](std::span<const std::byte> block) {
                    read += block.size();
                    return true;
                }).ok());
    EXPECT_EQ(read, 0u);
    ASSERT_TRUE(writeAt(dir / "link", 1, bytesOf("record")).ok());
    ASSERT_TRUE(writeAt(dir / "link", 7, bytesOf("+more")).ok());
    EXPECT_EQ(readBytes(dir / "real"), bytesOf("record+more"));
    EXPECT_EQ(fs::read_symlink(dir / "link"), "real");
}

TEST(CopyFile, ThroughLinksReplacesTheFileTheyLeadTo)
{
    TempFolder dir;
    fs::create_directory(dir / "real");
    fs::create_directory(dir / "links");
    writeBytes(dir / "accounts", bytesOf("the accounts"));
    writeBytes(dir / "real" / "backup", bytesOf("an older backup, longer"));
    // A chain with a relative step, which counts from the folder of its own link.
    fs::create_symlink("../real/backup", dir / "links" / "one");
    fs::create_symlink(dir / "links" / "one", dir / "two");

    for (const fs::path& to : {dir / "links" / "one", dir / "two"}) {
        SCOPED_TRACE(to.string());
        writeBytes(dir / "real" / "backup", bytesOf("an older backup, longer"));
        ASSERT_TRUE(copyFile(dir / "accounts", to).ok());
        EXPECT_EQ(readBytes(dir / "real" / "backup"), bytesOf("the accounts"));
        EXPECT_EQ(fs::read_symlink(dir / "links" / "one"), "../real/backup");
        EXPECT_EQ(fs::read_symlink(dir / "two"), dir / "links" / "one");
        EXPECT_EQ(namesIn(dir / "real"), std::vector<std::string>{"backup"});
        EXPECT_EQ(namesIn(dir / "links"), std::vector<std::string>{"one"});
        EXPECT_EQ(namesIn(dir.path()),
                  (std::vector<std::string>{"accounts", "links", "real", "two"}));
    }
}

TEST(CopyFile, DoesNotWriteThroughALinkThatLeadsNowhere)
{
    TempFolder dir;
    writeBytes(dir / "accounts", bytesOf("the accounts"));
    fs::create_symlink("gone", dir / "dangling");
    fs::create_symlink("dangling", dir / "to-dangling");
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    const auto before = namesIn(dir.path());
    for (const char* name : {"dangling", "to-dangling", "loop-a"}) {
        const runtime::Status status = copyFile(dir / "accounts", dir / name);
        EXPECT_FALSE(status.ok()) << name;
        EXPECT_NE(status.message().find((dir / name).string()), std::string::npos)
            << status.message();
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
        EXPECT_EQ(namesIn(dir.path()), before) << name;
    }
}

TEST(SameFile, FollowsSpellingsAndLinksWithoutThrowing)
{
    TempFolder dir;
    fs::create_directory(dir / "sub");
    writeBytes(dir / "a", bytesOf("a"));
    writeBytes(dir / "b", bytesOf("a"));
    fs::create_hard_link(dir / "a", dir / "hard");
    fs::create_symlink(dir / "a", dir / "soft");

    EXPECT_TRUE(runtime::sameFile(dir / "a", dir / "a"));
    EXPECT_TRUE(runtime::sameFile(dir / "a", dir / "sub" / ".." / "." / "a"));
    EXPECT_TRUE(runtime::sameFile(dir / "a", dir / "hard"));
    EXPECT_TRUE(runtime::sameFile(dir / "soft", dir / "a"));
    EXPECT_FALSE(runtime::sameFile(dir / "a", dir / "b")); // equal bytes, two files
    EXPECT_FALSE(runtime::sameFile(dir / "a", dir / "absent"));
    EXPECT_FALSE(runtime::sameFile(dir / "absent", dir / "absent"));
    EXPECT_FALSE(runtime::sameFile("", ""));
}

} // namespace
