#include "table/backup.h"

#include "runtime/files.h"

#include "tests/support/file_helpers.h"
#include "tests/support/scripted_desktop.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using test_support::Bytes;
using test_support::bytesOf;
using test_support::HangGuard;
using test_support::readBytes;
using test_support::writeBytes;

class Backup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tempDir.isValid());
        accounts = folder / "Players.dat";
        // Two records' worth of every byte value, so a copy that alters any byte shows.
        for (int i = 0; i < 184; ++i)
            original.push_back(static_cast<std::byte>((i * 37) & 0xff));
        writeBytes(accounts, original);
        savedCwd = fs::current_path();
    }
    void TearDown() override
    {
        EXPECT_EQ(desktop.inputBoxes, 0) << "the backup asks for no text";
        fs::current_path(savedCwd);
    }

    QString text(const fs::path& p) const { return QString::fromStdString(p.string()); }
    QString refusal() const
    {
        return "Cannot Save Backup to \"" + text(accounts).toLower() + "\"!";
    }
    void run(const QString& answer)
    {
        desktop.saveAnswers.push_back(answer);
        table::backUpAccountsFile(nullptr, desktop, runtime::KeptFile(accounts));
    }
    QStringList messages() const
    {
        QStringList prompts;
        for (const auto& m : desktop.messages)
            prompts << m.prompt;
        return prompts;
    }
    QStringList messageTitles() const
    {
        QStringList titles;
        for (const auto& m : desktop.messages)
            titles << m.title;
        return titles;
    }
    std::vector<fs::path> filesInFolder() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename());
        return found;
    }

    QTemporaryDir tempDir;
    const fs::path folder = tempDir.path().toStdString();
    fs::path accounts, savedCwd;
    Bytes original;
    test_support::ScriptedDesktop desktop;
};

TEST_F(Backup, DialogIsPresetWithTheAccountsFile)
{
    run(QString());
    ASSERT_EQ(desktop.saveTitles.size(), 1);
    EXPECT_EQ(desktop.saveTitles.front(), "Save Stats");
    EXPECT_EQ(desktop.savePresets.front(), text(accounts));
}

TEST_F(Backup, EveryNameOfTheAccountsFileIsRefused)
{
    fs::create_symlink(accounts, folder / "link.dat");
    fs::create_hard_link(accounts, folder / "hard.dat");
    fs::current_path(folder);
    const std::string upper = [&] {
        std::string s = accounts.string();
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }();

    struct Case
    {
        const char* what;
        QString answer;
    };
    const Case cases[] = {
        {"Cancel", QString()},
        {"the preset confirmed", text(accounts)},
        {"other letter case", QString::fromStdString(upper)},
        {"a relative path", "Players.dat"},
        {"a dotted relative path", "./sub/../Players.dat"},
        {"a doubled separator", text(folder) + "//Players.dat"},
        {"a symbolic link", text(folder / "link.dat")},
        {"a hard link", text(folder / "hard.dat")},
    };
    fs::create_directory(folder / "sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.messages.clear();
        run(c.answer);
        EXPECT_EQ(messages(), QStringList{refusal()});
        EXPECT_EQ(messageTitles(), QStringList{"Error"});
        EXPECT_EQ(readBytes(accounts), original);
        EXPECT_EQ(filesInFolder().size(), 4u); // no temporary file left behind
    }
}

TEST_F(Backup, AnyOtherNameGetsAByteForByteCopy)
{
    const fs::path target = folder / "backup copy.dat";
    run(text(target));
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(readBytes(target), original);
    EXPECT_EQ(readBytes(accounts), original);

    // An existing backup is replaced whole, also by a shorter accounts file.
    writeBytes(target, bytesOf(std::string(1000, 'x')));
    run(text(target));
    EXPECT_EQ(readBytes(target), original);
    EXPECT_EQ(filesInFolder().size(), 2u);
}

// The folder renamed under the running game and a new one made under the old name: the
// path the game started with now names the newcomer's file. The backup copies the file
// the game keeps and writes, and refuses that file under its new name, where a copy
// would put other bytes in place of the live accounts.
TEST_F(Backup, AfterARenameTheFileTheGameKeepsIsCopiedAndGuarded)
{
    const runtime::KeptFile kept(accounts);
    const fs::path moved = folder.parent_path() / (folder.filename().string() + ".moved");
    fs::rename(folder, moved);
    fs::create_directory(folder);
    const Bytes newcomer = bytesOf(std::string(92, 'n'));
    writeBytes(accounts, newcomer);
    const auto backUp = [&](const fs::path& to) {
        desktop = {};
        desktop.saveAnswers.push_back(text(to));
        table::backUpAccountsFile(nullptr, desktop, kept);
    };

    backUp(moved / "backup.dat");
    EXPECT_TRUE(desktop.messages.isEmpty()) << messages().join('\n').toStdString();
    EXPECT_EQ(readBytes(moved / "backup.dat"), original);

    fs::create_hard_link(moved / "Players.dat", folder / "hard.dat");
    for (const fs::path& live : {moved / "Players.dat", folder / "hard.dat"}) {
        SCOPED_TRACE(live.string());
        backUp(live);
        EXPECT_EQ(messages(), QStringList{refusal()});
    }
    backUp(accounts); // the name the game was started with: refused as the preset is
    EXPECT_EQ(messages(), QStringList{refusal()});
    EXPECT_EQ(readBytes(moved / "Players.dat"), original);
    EXPECT_EQ(readBytes(accounts), newcomer);
    fs::remove_all(moved);
}

TEST_F(Backup, FailedCopyIsReportedAndLeavesNothing)
{
    fs::create_directory(folder / "a folder");
    const QString targets[] = {text(folder / "missing" / "backup.dat"), text(folder / "a folder"),
                               text(folder / "Players.dat" / "backup.dat")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        desktop.messages.clear();
        run(target);
        EXPECT_EQ(messageTitles(), QStringList{"Error"});
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_NE(messages().front(), refusal());
        EXPECT_EQ(readBytes(accounts), original);
        EXPECT_EQ(filesInFolder().size(), 2u);
        EXPECT_TRUE(fs::is_directory(folder / "a folder"));
    }
}

TEST_F(Backup, ALinkChosenAsDestinationHasTheFileItLeadsToReplaced)
{
    const fs::path target = folder / "old backup.dat";
    writeBytes(target, bytesOf(std::string(300, 'x')));
    fs::create_symlink("old backup.dat", folder / "backup link");

    run(text(folder / "backup link"));
    EXPECT_TRUE(desktop.messages.isEmpty()) << messages().join('\n').toStdString();
    EXPECT_EQ(readBytes(target), original);
    EXPECT_EQ(fs::read_symlink(folder / "backup link"), "old backup.dat");
    EXPECT_EQ(filesInFolder().size(), 3u);
}

TEST_F(Backup, ADestinationThatIsNoRegularFileIsRefusedAndKept)
{
    const HangGuard guard;
    fs::create_symlink("nowhere.dat", folder / "dangling");
    test_support::makeFifo(folder / "fifo");
    struct Case
    {
        const char* what;
        fs::path path;
        fs::file_type kind;
    };
    std::vector<Case> cases = {
        {"a link that leads nowhere", folder / "dangling", fs::file_type::symlink},
        {"a FIFO", folder / "fifo", fs::file_type::fifo},
    };
    if (test_support::makeNullDevice(folder / "device"))
        cases.push_back({"a character device", folder / "device", fs::file_type::character});
    const std::size_t files = filesInFolder().size();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.messages.clear();
        run(text(c.path));
        EXPECT_EQ(messageTitles(), QStringList{"Error"});
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_TRUE(messages().front().contains(text(c.path))) << messages().front().toStdString();
        EXPECT_EQ(fs::symlink_status(c.path).type(), c.kind);
        EXPECT_EQ(filesInFolder().size(), files);
        EXPECT_EQ(readBytes(accounts), original);
    }
    EXPECT_FALSE(fs::exists(folder / "nowhere.dat"));
}

TEST_F(Backup, AnAccountsFileThatIsAFifoIsNotWaitedFor)
{
    const HangGuard guard;
    fs::remove(accounts);
    test_support::makeFifo(accounts);

    run(text(folder / "backup.dat"));
    EXPECT_EQ(messageTitles(), QStringList{"Error"});
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(messages().front().contains(text(accounts))) << messages().front().toStdString();
    EXPECT_FALSE(fs::exists(folder / "backup.dat"));
    EXPECT_EQ(fs::symlink_status(accounts).type(), fs::file_type::fifo);
}

// A folder name is bytes, not text: one copied from an old disk in Latin-1 is no UTF-8
// (it crashed the backup before its dialog opened), and a name may hold a line break,
// letters of any script or blanks at either end. The dialog is handed the accounts
// file's path and gives back a name in the same folder, built from that text; the
// copy lands in that very folder, and every message shows the folder as a reader
// would see it.
TEST_F(Backup, WorksInAFolderOfAnyName)
{
    const std::string names[] = {"caf\xE9 dir", "line\nbreak", "Zo\u00EB \u05E9\u05DC\u05D5\u05DD",
                                 "  blanks  ", "\xFF\xFE"};
    for (const std::string& name : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        const fs::path odd = folder / name;
        fs::create_directory(odd);
        const fs::path here = odd / "Players.dat";
        writeBytes(here, original);
        fs::create_hard_link(here, odd / "hard.dat");
        // What a reader sees of the folder: a byte that is no UTF-8 as U+FFFD.
        const QString shown = QString::fromUtf8(odd.native());
        const QString refusal =
            "Cannot Save Backup to \"" + (shown + "/Players.dat").toLower() + "\"!";

        desktop = {};
        desktop.saveAnswers.push_back(QString()); // Cancel: the preset comes back
        table::backUpAccountsFile(nullptr, desktop, runtime::KeptFile(here));
        ASSERT_EQ(desktop.savePresets.size(), 1);
        EXPECT_EQ(messages(), QStringList{refusal});
        const QString preset = desktop.savePresets.front();
        const QString presetFolder = preset.left(preset.lastIndexOf('/') + 1);

        struct Answer
        {
            QString file;
            QString message; // empty: copied without a word
        };
        const Answer answers[] = {
            {"backup.dat", {}},
            {"hard.dat", refusal},
            {"missing/backup.dat",
             "Cannot create a file in \"" + shown + "/missing\": No such file or directory"},
        };
        for (const Answer& a : answers) {
            SCOPED_TRACE(a.file.toStdString());
            desktop = {};
            desktop.saveAnswers.push_back(presetFolder + a.file);
            table::backUpAccountsFile(nullptr, desktop, runtime::KeptFile(here));
            EXPECT_EQ(messages(), a.message.isEmpty() ? QStringList{} : QStringList{a.message});
        }
        EXPECT_EQ(readBytes(odd / "backup.dat"), original);
        EXPECT_EQ(readBytes(here), original);
        EXPECT_EQ(std::distance(fs::directory_iterator(odd), fs::directory_iterator()), 3)
            << "the copy went to another folder, or left a temporary file";
    }
}

} // namespace
