// Start-up: the name prompt, finding or creating the player, and the waiting table.
#include "tests/table/table_fixture.h"

#include "assets/pictures.h"

#include <QTest>

#include <ostream>

namespace test_support {
namespace {

using StartUp = TableTest;

struct StartCase
{
    const char* what;
    std::vector<std::pair<std::string, std::int16_t>> onFile;
    QString answer;
    QString shownName;
    QString shownCredits;
    std::int32_t position;
    std::size_t recordsAfter;
};

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.what;
}

class StartUpFinds : public TableTest, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(StartUpFinds, OrCreatesThePlayerNamed)
{
    const StartCase& c = GetParam();
    std::vector<players::PlayerRecord> records;
    for (const auto& [name, credits] : c.onFile)
        records.push_back(makeRecord(name, credits));
    if (!records.empty())
        writeAccounts(records);

    start(c.answer);

    EXPECT_EQ(desktop.inputPrompts, QStringList{"Enter Your Name|Enter Your Name|Default Player"});
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(label("lblpname")->text(), c.shownName);
    EXPECT_EQ(credits(), c.shownCredits);
    EXPECT_EQ(session->position(), c.position);
    EXPECT_EQ(accountBytes().size(), c.recordsAfter * players::kRecordSize);
    EXPECT_EQ(recordOnFile(session->position()), session->player());
}

// Which record a name finds or makes is the session's rule, tested with it; these rows
// check what the window adds: the prompt, the name and credits labels, and the name
// typed with a combining accent, which the window composes.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpFinds,
    ::testing::Values(StartCase{"OtherCaseAndBlanksFindTheStoredName",
                                {{"Alice", 310}, {"Bob", -15}},
                                "  bOB  ",
                                "Bob",
                                "-15",
                                93,
                                2},
                      StartCase{"AccentTypedAsACombiningMarkFindsTheComposedName",
                                {{"Bob", 7}, {"\xC9lodie", 321}},
                                "e\u0301LODIE",
                                "\u00C9lodie",
                                "321",
                                93,
                                2}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.what); });

// The game cannot start without a player, so a name the accounts file cannot hold is
// refused and the prompt comes again. Stored with '?' for what the file lacks, it
// would have played on the "????" account.
TEST_F(StartUp, ANameTheFileCannotHoldIsRefusedAndAskedForAgain)
{
    writeAccounts({makeRecord("????", 900)});
    const std::vector<std::byte> before = accountBytes();
    struct Refusal
    {
        QString typed;
        QString message;
    };
    // Names and characters stand in isolates, so that right-to-left text keeps to itself.
    const auto q = [](const char* text) { return "\"\u2068" + QString(text) + "\u2069\""; };
    const QString kNotOneLine = " Cannot Be Used: a name is one line of visible text, without ";
    const Refusal refusals[] = {
        {"\u05E9\u05DC\u05D5\u05DD", "The Player Named " + q("\u05E9\u05DC\u05D5\u05DD") +
                                         " Cannot Be Stored: the accounts file cannot hold " +
                                         q("\u05E9") + ", " + q("\u05DC") + ", " + q("\u05D5") +
                                         ", " + q("\u05DD") + "."},
        {"\u03A9mega \u03A9", "The Player Named " + q("\u03A9mega \u03A9") +
                                  " Cannot Be Stored: the accounts file cannot hold " +
                                  q("\u03A9") + "."},
        // No letter of the code page takes this accent, and alone it would sit on the
        // quote mark: it is named by its code, as is a character that shows nothing.
        {"Zo\u00EBq\u0307\u200B", "The Player Named " + q("Zo\u00EBq\u0307\u200B") +
                                      " Cannot Be Stored: the accounts file cannot hold U+0307, "
                                      "U+200B."},
        // A name is one line of visible text. Pasted with its line ending or a tab, the
        // name of a player on file would open a new account that the table shows just
        // as the old one; the name is quoted with each control character's picture.
        {"????\n", "The Player Named " + q("????\u240A") + kNotOneLine + "U+000A."},
        {"????\r\n", "The Player Named " + q("????\u240D\u240A") + kNotOneLine + "U+000D, U+000A."},
        {"\t????", "The Player Named " + q("\u2409????") + kNotOneLine + "U+0009."},
        {"Line1\nLine2", "The Player Named " + q("Line1\u240ALine2") + kNotOneLine + "U+000A."},
        {"Esc\x1B Bell\a Del\x7F", "The Player Named " + q("Esc\u241B Bell\u2407 Del\u2421") +
                                       kNotOneLine + "U+001B, U+0007, U+007F."},
        // A soft hyphen is stored but shows as nothing: it is quoted as the replacement
        // character, where it stands.
        {"????\u00AD", "The Player Named " + q("????\uFFFD") + kNotOneLine + "U+00AD."},
    };
    for (const Refusal& r : refusals)
        desktop.inputAnswers.push_back(r.typed);
    start("Carol");

    const int refused = static_cast<int>(std::size(refusals));
    EXPECT_EQ(desktop.inputBoxes, refused + 1);
    ASSERT_EQ(desktop.messages.size(), refused);
    for (int i = 0; i < refused; ++i) {
        EXPECT_EQ(desktop.messages[i].prompt, refusals[i].message);
        EXPECT_EQ(desktop.messages[i].title, "Error");
    }
    EXPECT_EQ(label("lblpname")->text(), "Carol");
    EXPECT_EQ(credits(), "200");
    EXPECT_EQ(session->position(), 93);
    const std::vector<std::byte> after = accountBytes();
    ASSERT_EQ(after.size(), 2 * players::kRecordSize);
    EXPECT_EQ(std::vector<std::byte>(after.begin(), after.begin() + 92), before);
}

TEST_F(StartUp, CreatedPlayerKeepsTheNameAsTyped)
{
    start(" Zoë ");
    EXPECT_EQ(session->player().playerName, " Zo\xEB " + std::string(25, ' ')); // Windows-1252
    EXPECT_EQ(label("lblpname")->text(), "Zoë");
}

TEST_F(StartUp, TableWaitsForTheFirstDeal)
{
    start("Alice");
    const assets::Pictures& pics = assets::pictures();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(box(i)->isVisible());
        EXPECT_TRUE(child<QLabel>(("imgHeld" + std::to_string(i)).c_str())->isVisible());
        EXPECT_FALSE(hold(i)->isEnabled());
        EXPECT_FALSE(hold(i)->isChecked());
        EXPECT_TRUE(samePicture(hold(i)->disabledPicture(),
                                pics.tableParts.picture(assets::TablePart::HoldDisabled)));
        EXPECT_TRUE(
            samePicture(hold(i)->picture(), pics.tableParts.picture(assets::TablePart::HoldUnlit)));
    }
    EXPECT_TRUE(samePicture(dealButton()->picture(),
                            pics.tableParts.picture(assets::TablePart::DealButton)));
    EXPECT_TRUE(samePicture(label("ImgCaption")->pixmap(),
                            pics.statusLines.picture(assets::StatusLine::PressDeal)));
    EXPECT_TRUE(samePicture(label("pchartleft")->pixmap(),
                            pics.leftPayCharts.picture(assets::kUnmarkedChart)));
    EXPECT_TRUE(samePicture(label("pchartright")->pixmap(),
                            pics.rightPayCharts.picture(assets::kUnmarkedChart)));
    EXPECT_EQ(window->focusWidget(), dealButton());
    // 372 and 181 twips at 15 twips a pixel, each to the nearest pixel (24.8 and 12.07).
    EXPECT_EQ(window->pos(), QPoint(25, 12));
}

TEST_F(StartUp, UnreadableAccountsFileIsReportedAndLookedUpAgainAtEachSave)
{
    // A folder where the file should be: it can be neither read nor written.
    std::filesystem::create_directories(accountsFile() / "keep");
    start("Alice");

    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].title, "Error");
    EXPECT_TRUE(
        desktop.messages[0].prompt.contains(QString::fromStdString(accountsFile().string())))
        << desktop.messages[0].prompt.toStdString();
    EXPECT_EQ(label("lblpname")->text(), "Alice");
    EXPECT_EQ(credits(), "200");

    // The game goes on. The player's place on file is unknown, so nothing is written,
    // and each save says that it was not made.
    const char* losing = "3S 7D 9C JH KS 4S 5D 6C 8H QS";
    playHand(losing, {});
    EXPECT_EQ(credits(), "195");
    EXPECT_EQ(session->player().credits, 195);
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(desktop.messages[1].title, "Error");
    EXPECT_TRUE(std::filesystem::is_directory(accountsFile() / "keep"));

    // The file is back with Alice's account on it: the game so far goes onto that
    // account, which the table then shows.
    std::filesystem::remove_all(accountsFile());
    writeAccounts({makeRecord("Bob", 77), makeRecord("alice", 500)});
    playHand(losing, {});
    EXPECT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(credits(), "490");
    EXPECT_EQ(label("lblpname")->text(), "alice");
    EXPECT_EQ(session->position(), 93);
    EXPECT_EQ(session->player().handsPlayed, 2);
    EXPECT_EQ(recordOnFile(93), session->player());
    EXPECT_EQ(recordOnFile(1).credits, 77);
    EXPECT_EQ(accountBytes().size(), 2 * players::kRecordSize);
}

TEST_F(StartUp, FailedAppendIsReportedAndRetriedByTheNextSave)
{
    useAccountsFolder(accountsFolder() / "not-yet");
    start("Alice");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].title, "Error");
    EXPECT_EQ(label("lblpname")->text(), "Alice");
    EXPECT_EQ(session->position(), 1);

    std::filesystem::create_directories(accountsFolder());
    playHand("3S 7D 9C JH KS 4S 5D 6C 8H QS", {});
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(accountBytes().size(), players::kRecordSize);
    EXPECT_EQ(recordOnFile(1), session->player());
}

} // namespace
} // namespace test_support
