/*
 * Tests table::backupStatistics, which offers a save dialog preset with the accounts file and
 * copies that file to the name chosen. DialogDesktop stands in for the desktop: it answers the
 * dialog from a queue and records every title, preset and message. Each test gets a fresh
 * temporary folder holding a 184-byte accounts file. The cases check that any name reaching the
 * accounts file itself is refused with one error, that other names get an exact copy, and that a
 * failed copy reports an error and leaves no stray file.
 */
#include "table/backup.h"

#include "runtime/gui/desktop.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Answers the save dialog from a queue (a null answer is Cancel, which hands the preset
// back) and records what the player was asked and told.
class DialogDesktop final : public runtime::Desktop
{
public:
    std::deque<QString> answers;
    QStringList dialogTitles;
    QStringList dialogPresets;
    QStringList messages;
    QStringList messageTitles;

    QString inputBox(QWidget*, const QString&, const QString&, const QString&) override
    {
        ADD_FAILURE() << "the backup asks for no text";
        return {};
    }
    void messageBox(QWidget*, const QString& prompt, const QString& title) override
    {
        messages.append(prompt);
        messageTitles.append(title);
    }
    QString saveFileName(QWidget*, const QString& title, const QString& fileName) override
    {
        dialogTitles.append(title);
        dialogPresets.append(fileName);
        QString answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        // An empty queue and a null answer both return the preset, as Cancel does, so
        // run(QString()) plays a Cancel.
        return answer.isNull() ? fileName : answer;
    }
    bool openUrl(const QUrl&) override { return false; }
};

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Backup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "BackupTest.XXXXXX").string();
        // mkdtemp replaces the X's in place and creates the folder, so pattern holds the new
        // folder's path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        accounts = folder / "Players.dat";
        // Two records' worth of every byte value, so a copy that alters any byte shows.
        for (int i = 0; i < 184; ++i)
            original.push_back(static_cast<char>((i * 37) & 0xff));
        std::ofstream(accounts, std::ios::binary) << original;
        // Saved because a test moves the working folder to resolve relative names; TearDown
        // restores it before removing the folder.
        savedCwd = fs::current_path();
    }
    void TearDown() override
    {
        fs::current_path(savedCwd);
        fs::remove_all(folder);
    }

    QString text(const fs::path& p) const { return QString::fromStdString(p.string()); }
    QString refusal() const
    {
        // The expected refusal quotes the accounts path in lower case.
        return "Cannot Save Backup to \"" + text(accounts).toLower() + "\"!";
    }
    void run(const QString& answer)
    {
        desktop.answers.push_back(answer);
        table::backupStatistics(nullptr, desktop, accounts);
    }
    std::vector<fs::path> filesInFolder() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename());
        return found;
    }

    fs::path folder, accounts, savedCwd;
    std::string original;
    DialogDesktop desktop;
};

TEST_F(Backup, DialogIsPresetWithTheAccountsFile)
{
    run(QString());
    ASSERT_EQ(desktop.dialogTitles.size(), 1);
    EXPECT_EQ(desktop.dialogTitles.front(), "Save Stats");
    EXPECT_EQ(desktop.dialogPresets.front(), text(accounts));
}

TEST_F(Backup, EveryNameOfTheAccountsFileIsRefused)
{
    // The links and the new working folder give several spellings that reach the same file:
    // Players.dat and ./sub/../Players.dat resolve to the accounts file from here.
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
    // sub must exist for the dotted relative path to resolve through it.
    fs::create_directory(folder / "sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.messages.clear();
        desktop.messageTitles.clear();
        run(c.answer);
        EXPECT_EQ(desktop.messages, QStringList{refusal()});
        EXPECT_EQ(desktop.messageTitles, QStringList{"Error"});
        EXPECT_EQ(readBytes(accounts), original);
        // Players.dat, link.dat, hard.dat and sub make four entries; a fifth would be a leftover
        // file.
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
    std::ofstream(target, std::ios::binary) << std::string(1000, 'x');
    run(text(target));
    EXPECT_EQ(readBytes(target), original);
    // Two entries: the accounts file and the single backup.
    EXPECT_EQ(filesInFolder().size(), 2u);
}

TEST_F(Backup, FailedCopyIsReportedAndLeavesNothing)
{
    fs::create_directory(folder / "a folder");
    // Each target fails in its own way: a parent folder that does not exist, a folder where the
    // file should go, and a path that runs through the accounts file as if it were a folder.
    const QString targets[] = {text(folder / "missing" / "backup.dat"), text(folder / "a folder"),
                               text(folder / "Players.dat" / "backup.dat")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        desktop.messages.clear();
        desktop.messageTitles.clear();
        run(target);
        EXPECT_EQ(desktop.messageTitles, QStringList{"Error"});
        ASSERT_EQ(desktop.messages.size(), 1);
        // The message must differ from the refusal, so these fail in the copy itself and are not
        // taken for the accounts file.
        EXPECT_NE(desktop.messages.front(), refusal());
        EXPECT_EQ(readBytes(accounts), original);
        EXPECT_EQ(filesInFolder().size(), 2u);
        EXPECT_TRUE(fs::is_directory(folder / "a folder"));
    }
}

} // namespace
