#include "runtime/files.h"

#include "tests/support/file_helpers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include <sys/types.h>
#include <unistd.h>

// The linker sends every call of these functions from this program (the runtime library
// included) to the __wrap_ versions below; __real_ reaches the system's own.
extern "C" {
int __real_fsync(int fd);
int __real_close(int fd);
int __real_ftruncate(int fd, off_t length);
}

namespace {

// The errno each call fails with while a test asks for it; 0 lets it through.
struct Faults
{
    int fsync = 0;
    int close = 0;
    int ftruncate = 0;
    int cuts = 0; // calls of ftruncate, failed or not
};

Faults faults;

// Sets the faults for one call of the code under test and clears them after it.
class Inject
{
public:
    explicit Inject(const Faults& wanted) { faults = wanted; }
    Inject(const Inject&) = delete;
    Inject& operator=(const Inject&) = delete;
    ~Inject() { faults = Faults{}; }
};

} // namespace

extern "C" int __wrap_fsync(int fd)
{
    if (faults.fsync != 0) {
        errno = faults.fsync;
        return -1;
    }
    return __real_fsync(fd);
}

// Linux gives the descriptor up even when close reports an error.
extern "C" int __wrap_close(int fd)
{
    const int rc = __real_close(fd);
    if (faults.close != 0) {
        errno = faults.close;
        return -1;
    }
    return rc;
}

extern "C" int __wrap_ftruncate(int fd, off_t length)
{
    ++faults.cuts;
    if (faults.ftruncate != 0) {
        errno = faults.ftruncate;
        return -1;
    }
    return __real_ftruncate(fd, length);
}

namespace {

using test_support::Bytes;
using test_support::bytesOf;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeBytes;

bool mentions(const std::string& message, const std::string& part)
{
    return message.find(part) != std::string::npos;
}

// One write at a 1-based position as the game saves a record: one change of the kept
// file. The file is made and held before any fault is let loose.
runtime::Status writeOnce(const runtime::KeptFile& kept, std::int64_t position,
                          const std::string& bytes)
{
    const Bytes data = bytesOf(bytes);
    return kept.change(
        [&](runtime::KeptFile::Change& change) { return change.writeAt(position, data); });
}

// One write into a ten-byte file while the given calls fail: what it reported, how
// often it tried to cut the file back, and the file afterwards.
struct Attempt
{
    runtime::Status status;
    int cuts = 0;
    Bytes after;
    std::string path;
};

Attempt writeWhileFailing(const Faults& wanted, std::int64_t position, const std::string& bytes)
{
    TempFolder dir;
    const auto file = dir / "f";
    writeBytes(file, bytesOf("0123456789"));
    const runtime::KeptFile kept(file);
    Attempt attempt;
    {
        Inject inject(wanted);
        attempt.status = writeOnce(kept, position, bytes);
        attempt.cuts = faults.cuts;
    }
    attempt.after = readBytes(file);
    attempt.path = file.string();
    return attempt;
}

TEST(KeptFileWriteFaults, AnyFailureAfterAWriteGivesTheFileItsOldBytesAndLength)
{
    struct Case
    {
        const char* what;
        Faults faults;
        std::int64_t position; // the file holds 10 bytes
        const char* reported;
        const char* after;
    };
    // What lay past the old end goes, and the bytes written over inside the file are
    // put back: a record is the old one or the new one, never a mix.
    const Case cases[] = {
        {"flush fails after an append", {.fsync = EIO}, 11, "Cannot flush", "0123456789"},
        {"close fails after an append", {.close = EIO}, 11, "Cannot close", "0123456789"},
        {"flush fails after a write across the end",
         {.fsync = ENOSPC},
         7,
         "Cannot flush",
         "0123456789"},
        {"close fails after a write past a gap",
         {.close = EDQUOT},
         40,
         "Cannot close",
         "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Attempt a = writeWhileFailing(c.faults, c.position, "a record");
        ASSERT_FALSE(a.status.ok());
        EXPECT_TRUE(mentions(a.status.message(), c.reported)) << a.status.message();
        EXPECT_TRUE(mentions(a.status.message(), a.path)) << a.status.message();
        EXPECT_FALSE(mentions(a.status.message(), "old length")) << a.status.message();
        EXPECT_EQ(a.cuts, 1);
        EXPECT_EQ(a.after, bytesOf(c.after));
    }
}

TEST(KeptFileWriteFaults, AFailureInsideTheFilePutsTheOldBytesBackAndCutsNothing)
{
    for (const Faults& f : {Faults{.fsync = EIO}, Faults{.close = EIO}}) {
        const Attempt a = writeWhileFailing(f, 3, "abc");
        EXPECT_FALSE(a.status.ok());
        EXPECT_EQ(a.cuts, 0);
        // The write itself went in; the flush or the close failed, and the bytes it
        // went over are back.
        EXPECT_EQ(a.after, bytesOf("0123456789"));
    }
}

// As the game saves a record: the bytes at the position are read first, and a write
// over them is undone with what was read. Read in part (shorter than the write, or cut
// by the file's end) or at another place, the rest comes from the file.
TEST(KeptFileWriteFaults, AWriteOverBytesJustReadIsUndoneWholeWithThem)
{
    struct Case
    {
        const char* what;
        std::int64_t readFrom;
        std::size_t readSize;
        std::int64_t position;
        const char* bytes;
    };
    const Case cases[] = {
        {"read as long as the write", 3, 3, 3, "abc"},
        {"read shorter than the write", 3, 2, 3, "abcd"},
        {"read cut by the end, written past it", 7, 8, 7, "a record"},
        {"read elsewhere", 1, 4, 3, "abc"},
    };
    for (const Faults& f : {Faults{.fsync = EIO}, Faults{.close = EIO}})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(f.fsync != 0 ? "flush fails" : "close fails");
            TempFolder dir;
            const auto file = dir / "f";
            writeBytes(file, bytesOf("0123456789"));
            const runtime::KeptFile kept(file);
            const Bytes bytes = bytesOf(c.bytes);
            runtime::Status status;
            {
                Inject inject(f);
                status = kept.change([&](runtime::KeptFile::Change& change) {
                    Bytes read(c.readSize);
                    std::size_t got = 0;
                    if (runtime::Status ok = change.readAt(c.readFrom, read, got); !ok)
                        return ok;
                    return change.writeAt(c.position, bytes);
                });
            }
            EXPECT_FALSE(status.ok());
            EXPECT_EQ(readBytes(file), bytesOf("0123456789"));
        }
}

TEST(KeptFileWriteFaults, AFileThatCannotBeCutBackIsReportedAsSuch)
{
    struct Case
    {
        const char* what;
        Faults faults;
        const char* reported;
    };
    const Case cases[] = {
        {"flush, then the cut through the descriptor",
         {.fsync = EIO, .ftruncate = EPERM},
         "Cannot flush"},
        // The closed descriptor is gone; a copy of it taken before the close does the cut.
        {"close, then the cut through a copy of the descriptor",
         {.close = EIO, .ftruncate = EROFS},
         "Cannot close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Attempt a = writeWhileFailing(c.faults, 11, "a record");
        ASSERT_FALSE(a.status.ok());
        EXPECT_TRUE(mentions(a.status.message(), c.reported)) << a.status.message();
        EXPECT_TRUE(mentions(a.status.message(), "old length of 10 bytes")) << a.status.message();
    }
}

TEST(KeptFileWriteFaults, AWriteCutShortThatCannotBeUndoneSaysSo)
{
    TempFolder dir;
    const auto file = dir / "f";
    writeBytes(file, bytesOf("0123456789"));
    const runtime::KeptFile kept(file);
    runtime::Status status;
    {
        test_support::FileSizeLimit limit(14); // room for 4 of the 8 bytes
        Inject inject({.ftruncate = EIO});
        status = writeOnce(kept, 11, "a record");
    }
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(mentions(status.message(), "Cannot write")) << status.message();
    EXPECT_TRUE(mentions(status.message(), "old length of 10 bytes")) << status.message();
}

} // namespace
