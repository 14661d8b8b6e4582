// New Player and Change Player as the window shows them: the labels, the messages that
// refuse a name, the hand in progress. What each command saves and whom it makes current
// is the session's rule, tested in player_session_test.
#include "tests/table/table_fixture.h"

#include "assets/pictures.h"

#include <QAction>

namespace test_support {
namespace {

class PlayerCommands : public TableTest
{
protected:
    // Alice (current, record 0) and Bob (record 1) on file; Alice has dealt a hand, so
    // her balance in memory (195) differs from the one on file (250).
    void SetUp() override
    {
        TableTest::SetUp();
        writeAccounts({makeRecord("Alice", 250), makeRecord("Bob", -15)});
        start("alice");
        random.deal("2S 7D 7C JH KS 4S 5D 6C 8H QS");
        clickDeal();
        ASSERT_EQ(session->player().credits, 245);
        ASSERT_EQ(recordOnFile(1).credits, 250);
    }

    void choose(const char* item, const QString& answer)
    {
        desktop.inputAnswers.push_back(answer);
        child<QAction>(item)->trigger();
    }
};

TEST_F(PlayerCommands, NewPlayerIsShownAndTheHandInProgressWaits)
{
    choose("mnuNewPl", "Carol");
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(label("lblpname")->text(), "Carol");
    EXPECT_EQ(credits(), "200");
    // The hand in progress is left alone: it waits for its draw.
    EXPECT_TRUE(samePicture(dealButton()->picture(),
                            assets::pictures().tableParts.picture(assets::TablePart::DrawButton)));
    EXPECT_TRUE(hold(0)->isEnabled());
}

TEST_F(PlayerCommands, NewPlayerRefusesANameOnFile)
{
    choose("mnuNewPl", " BOB");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].prompt,
              "New Player Create Failure!\r\nThe Player Named \" BOB\" Already Exists.");
    EXPECT_EQ(desktop.messages[0].title, "Error");
    EXPECT_EQ(label("lblpname")->text(), "Alice");
    EXPECT_EQ(credits(), "245");
}

// Stored with '?' for the letters the file lacks, the name would land on the "????"
// account: New Player would refuse it as taken, Change Player would play on it.
TEST_F(PlayerCommands, NamesTheFileCannotHoldOrNotOnOneLineAreRefused)
{
    const QString shalom = "\u05E9\u05DC\u05D5\u05DD";
    // Names and characters stand in isolates, so that right-to-left text keeps to itself.
    const auto q = [](const char* text) { return "\"\u2068" + QString(text) + "\u2069\""; };
    const QString why = "\r\nThe Player Named " + q("\u05E9\u05DC\u05D5\u05DD") +
                        " Cannot Be Stored: the accounts file cannot hold " + q("\u05E9") + ", " +
                        q("\u05DC") + ", " + q("\u05D5") + ", " + q("\u05DD") + ".";
    // Pasted with its line ending, Bob's name would open a look-alike account (New
    // Player) or pass for his (Change Player); the name is quoted on one line.
    const QString notOneLine = "\r\nThe Player Named " + q("Bob\u240D\u240A") +
                               " Cannot Be Used: a name is one line of visible text, without "
                               "U+000D, U+000A.";
    // A soft hyphen is stored, but shows as nothing: "Bob" again.
    const QString softHyphen = "\r\nThe Player Named " + q("Bob\uFFFD") +
                               " Cannot Be Used: a name is one line of visible text, without "
                               "U+00AD.";
    struct Case
    {
        const char* item;
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {"mnuNewPl", shalom, "New Player Create Failure!" + why},
        {"mnuChanPl", shalom, "Change Player Failed!" + why},
        {"mnuNewPl", "Bob\r\n", "New Player Create Failure!" + notOneLine},
        {"mnuChanPl", "Bob\r\n", "Change Player Failed!" + notOneLine},
        {"mnuNewPl", "Bob\u00AD", "New Player Create Failure!" + softHyphen},
        {"mnuChanPl", "Bob\u00AD", "Change Player Failed!" + softHyphen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SCOPED_TRACE(c.typed.toStdString());
        writeAccounts({makeRecord("Alice", 250), makeRecord("Bob", -15), makeRecord("????", 900)});
        desktop.messages.clear();
        choose(c.item, c.typed);
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_EQ(desktop.messages[0].prompt, c.message);
        EXPECT_EQ(desktop.messages[0].title, "Error");
        EXPECT_EQ(label("lblpname")->text(), "Alice");
        EXPECT_EQ(credits(), "245");
    }
}

// An accent typed as a mark after its letter is the same name as the accented letter.
TEST_F(PlayerCommands, ANameWithACombiningAccentIsTheComposedPlayer)
{
    choose("mnuNewPl", "\u00C9lodie");
    ASSERT_EQ(session->position(), 185);
    choose("mnuNewPl", "e\u0301lodie");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].prompt,
              "New Player Create Failure!\r\nThe Player Named \"\u00E9lodie\" Already Exists.");

    choose("mnuChanPl", "Bob");
    choose("mnuChanPl", "E\u0301LODIE ");
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(session->position(), 185);
    EXPECT_EQ(label("lblpname")->text(), "\u00C9lodie");
    EXPECT_EQ(accountBytes().size(), 3 * players::kRecordSize);
}

TEST_F(PlayerCommands, NewPlayerCancelChangesNothing)
{
    choose("mnuNewPl", "");
    EXPECT_EQ(label("lblpname")->text(), "Alice");
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(PlayerCommands, ChangePlayerSwitchesToAPlayerOnFile)
{
    choose("mnuChanPl", "  bob ");
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(label("lblpname")->text(), "Bob");
    EXPECT_EQ(credits(), "-15");
}

TEST_F(PlayerCommands, ChangePlayerRefusesANameNotOnFile)
{
    choose("mnuChanPl", "Carol ");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].prompt,
              "Change Player Failed!\r\nThe Player Named \"Carol \" Doesn't Exist.");
    EXPECT_EQ(desktop.messages[0].title, "Error");
    EXPECT_EQ(label("lblpname")->text(), "Alice");
}

// A pasted page of text made a message taller than the screen. The name is quoted
// shortened in the middle; a name of ordinary length stays whole (above).
TEST_F(PlayerCommands, AVeryLongNameIsQuotedShortenedInTheMiddle)
{
    const QString ellipsis(QChar(0x2026));
    const QString hebrew = QString::fromUtf16(u"\u05E9").repeated(3000);
    struct Case
    {
        const char* item;
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {"mnuChanPl", "A" + QString(2998, 'x') + "Z",
         "Change Player Failed!\r\nThe Player Named \"A" + QString(19, 'x') + ellipsis +
             QString(18, 'x') + "Z\" Doesn't Exist."},
        {"mnuNewPl", hebrew,
         "New Player Create Failure!\r\nThe Player Named \"\u2068" + hebrew.left(20) + ellipsis +
             hebrew.left(19) + "\u2069\" Cannot Be Stored: the accounts file cannot hold \"\u2068" +
             hebrew.left(1) + "\u2069\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        desktop.messages.clear();
        choose(c.item, c.typed);
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_EQ(desktop.messages[0].prompt, c.message);
    }
}

TEST_F(PlayerCommands, ChangePlayerCancelKeepsThePlayerShown)
{
    choose("mnuChanPl", "");
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(label("lblpname")->text(), "Alice");
    EXPECT_EQ(credits(), "245");
}

// A save that fails must not let the command leave that player's unsaved hand behind.
TEST_F(PlayerCommands, FailedSaveKeepsTheCurrentPlayer)
{
    for (const char* item : {"mnuChanPl", "mnuNewPl"}) {
        SCOPED_TRACE(item);
        desktop.messages.clear();
        std::filesystem::remove(accountsFile());
        std::filesystem::create_directory(accountsFile());
        choose(item, "Bob");
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_EQ(desktop.messages[0].title, "Error");
        EXPECT_EQ(label("lblpname")->text(), "Alice");
        EXPECT_EQ(credits(), "245");
        std::filesystem::remove(accountsFile());
        writeAccounts({makeRecord("Alice", 250), makeRecord("Bob", -15)});
    }
}

// The credits label takes the new player's balance at once and counts the hand's pay
// from there; who is booked with the hand is the play cycle's rule.
TEST_F(PlayerCommands, ChangeBetweenDealAndDrawShowsTheNewPlayersCredits)
{
    for (int i = 0; i < 5; ++i)
        clickHold(i); // 2S 7D 7C JH KS: 3 of a Kind, pays 5
    choose("mnuChanPl", "Bob");
    EXPECT_EQ(label("lblpname")->text(), "Bob");
    EXPECT_EQ(credits(), "-15");
    clickDeal();
    EXPECT_EQ(credits(), "-10");
}

} // namespace
} // namespace test_support
