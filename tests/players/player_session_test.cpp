// Who is playing: start-up, New Player, Change Player and the saves between them, on a
// real accounts file.
#include "players/player_session.h"

#include "game/booking.h"
#include "game/credits.h"
#include "players/player_store.h"
#include "runtime/files.h"
#include "runtime/text.h"

#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using players::PlayerRecord;
using players::PlayerSession;
using players::PlayerStore;
using players::SessionOutcome;
using test_support::Bytes;
using test_support::readBytes;
using test_support::TempFolder;

constexpr double kMoment = 45500.125;
constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();

PlayerRecord account(const std::string& name, std::int16_t credits)
{
    PlayerRecord rec = test_support::account(name, credits);
    rec.handsPlayed = 10;
    rec.handsWon = 4;
    rec.handsLost = 6;
    rec.threeOfAKinds = 3;
    rec.fourDeuces = 1;
    rec.lastFourDeuces = 44100.25;
    return rec;
}

class Session : public ::testing::Test
{
protected:
    fs::path file() const { return dir / "Players.dat"; }

    void writeAccounts(const std::vector<PlayerRecord>& records) const
    {
        test_support::writeAccounts(file(), records);
    }
    PlayerRecord onFile(std::int32_t position) const
    {
        return test_support::recordAt(file(), position);
    }
    std::size_t records() const { return readBytes(file()).size() / players::kRecordSize; }

    // A folder where the file should be: it can be neither read nor written.
    void breakFile() const
    {
        fs::remove(file());
        fs::create_directories(file() / "keep");
    }
    void mendFile(const std::vector<PlayerRecord>& records) const
    {
        fs::remove_all(file());
        writeAccounts(records);
    }

    // A hand as the table books it: the bet, then the booking.
    static void play(PlayerSession& playing, std::int16_t handClass)
    {
        game::takeStake(playing.player());
        game::bookHand(playing.player(), static_cast<cards::HandClass>(handClass), kMoment);
    }

    TempFolder dir;
    PlayerStore store{dir.path(), [] { return kMoment; }};
    PlayerSession session{store, game::kStartCredits};
    const PlayerRecord alice = account("Alice", 250);
    const PlayerRecord bob = account("  Bob", -15);
};

TEST_F(Session, StartFindsOrCreates)
{
    struct Case
    {
        const char* what;
        std::string answer;
        SessionOutcome outcome;
        std::string storedName;
        std::int16_t credits;
        std::int32_t position;
        std::size_t recordsAfter;
    };
    const Case cases[] = {
        {"a name on file, other case and blanks", " BOB ", SessionOutcome::Loaded, "  Bob", -15, 93,
         2},
        {"a new name goes after the last record", "Carol", SessionOutcome::Created, "Carol", 200,
         185, 3},
        {"no answer is the default player", "", SessionOutcome::Created, "Default Player", 200, 185,
         3},
        {"blanks only are a name", "   ", SessionOutcome::Created, "   ", 200, 185, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAccounts({alice, bob});
        PlayerSession fresh(store, game::kStartCredits);
        const players::SessionResult started = fresh.start(c.answer);
        EXPECT_EQ(started.outcome, c.outcome);
        EXPECT_TRUE(started.status.ok()) << started.status.message();
        EXPECT_EQ(fresh.player().playerName, test_support::nameField(c.storedName));
        EXPECT_EQ(fresh.player().credits, c.credits);
        EXPECT_EQ(fresh.position(), c.position);
        EXPECT_EQ(records(), c.recordsAfter);
        EXPECT_EQ(onFile(fresh.position()), fresh.player());
    }
}

// No answer finds the default player's account like any other name.
TEST_F(Session, NoAnswerLoadsTheDefaultPlayerOnFile)
{
    writeAccounts({account("Default Player", 42)});
    const players::SessionResult started = session.start("");
    EXPECT_EQ(started.outcome, SessionOutcome::Loaded);
    EXPECT_EQ(session.player().credits, 42);
    EXPECT_EQ(session.position(), 1);
    EXPECT_EQ(records(), 1U);
}

TEST_F(Session, FirstRunWritesTheFirstRecord)
{
    const players::SessionResult started = session.start("Carol");
    EXPECT_EQ(started.outcome, SessionOutcome::Created);
    EXPECT_EQ(session.position(), 1);
    EXPECT_EQ(onFile(1), session.player());
    EXPECT_EQ(session.player().dateCreated, kMoment);
}

const std::string kShalom = "\u05E9\u05DC\u05D5\u05DD";
const std::vector<std::string> kShalomLetters = {"\u05E9", "\u05DC", "\u05D5", "\u05DD"};

// Stored with '?' for the letters the file cannot hold, such a name would play on the
// account of whoever was stored that way before. It is refused before any search.
TEST_F(Session, StartRefusesANameTheFileCannotHold)
{
    writeAccounts({alice, account("????", 900), bob});
    const Bytes before = readBytes(file());
    struct Case
    {
        std::string answer;
        std::vector<std::string> refused;
        SessionOutcome outcome = SessionOutcome::Unstorable;
    };
    const Case cases[] = {
        {kShalom, kShalomLetters},
        {"\u05E2\u05D1\u05E8\u05D9", {"\u05E2", "\u05D1", "\u05E8", "\u05D9"}},
        {"e\u0301lodie", {"\u0301"}},
        // A name is one line of visible text: pasted with its line ending or a tab, a
        // name on file would open a look-alike account; escape and bell show nothing.
        {"Alice\n", {"\n"}, SessionOutcome::Unshowable},
        {"Alice\r\n", {"\r", "\n"}, SessionOutcome::Unshowable},
        {"\tAlice", {"\t"}, SessionOutcome::Unshowable},
        {"Line1\nLine2", {"\n"}, SessionOutcome::Unshowable},
        {"Esc\x1B Bell\a Del\x7F", {"\x1B", "\a", "\x7F"}, SessionOutcome::Unshowable},
        {"C1\u0081", {"\u0081"}, SessionOutcome::Unshowable},
        // The file holds a soft hyphen (0xAD), and it shows as nothing: "Alice" again.
        {"Alice\u00AD", {"\u00AD"}, SessionOutcome::Unshowable},
        {"Al\u00ADice", {"\u00AD"}, SessionOutcome::Unshowable},
        // Control characters are named first, whatever else the name holds.
        {kShalom + "\n", {"\n"}, SessionOutcome::Unshowable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.answer));
        PlayerSession fresh(store, game::kStartCredits);
        const players::SessionResult started = fresh.start(c.answer);
        EXPECT_EQ(started.outcome, c.outcome);
        EXPECT_TRUE(started.status.ok());
        EXPECT_EQ(started.refusedCharacters, c.refused);
        EXPECT_EQ(fresh.player(), PlayerRecord{});
        EXPECT_EQ(fresh.position(), 0);
        EXPECT_EQ(readBytes(file()), before);
    }
    // Asked again, a name the file can hold starts the game. A no-break space shows as the
    // blank it is, and is kept.
    EXPECT_EQ(session.start("Carol").outcome, SessionOutcome::Created);
    EXPECT_EQ(session.position(), 277);
    PlayerSession spaced(store, game::kStartCredits);
    EXPECT_EQ(spaced.start("Mary\u00A0Ann").outcome, SessionOutcome::Created);
    EXPECT_EQ(spaced.position(), 369);
    EXPECT_EQ(spaced.player().playerName, players::toNameField("Mary\xA0"
                                                               "Ann"));
}

TEST_F(Session, FailedAppendAtStartIsWrittenByTheNextSave)
{
    PlayerStore elsewhere(dir / "not-yet", [] { return kMoment; });
    PlayerSession later(elsewhere, game::kStartCredits);
    const players::SessionResult started = later.start("Alice");
    EXPECT_EQ(started.outcome, SessionOutcome::Created);
    EXPECT_FALSE(started.status.ok());
    EXPECT_EQ(later.position(), 1);

    fs::create_directory(dir / "not-yet");
    EXPECT_EQ(later.save().outcome, SessionOutcome::Saved);
    const players::RecordImage image = players::toImage(later.player());
    EXPECT_EQ(readBytes(elsewhere.accountsPath()), Bytes(image.begin(), image.end()));
}

// After a failed start-up read the place of the player on file is unknown: every save
// looks again, says so while it cannot, and never writes over an account it has not read.
TEST_F(Session, UnreadableFileAtStartIsLookedUpAgainAtEverySave)
{
    breakFile();
    const players::SessionResult started = session.start("alice");
    EXPECT_EQ(started.outcome, SessionOutcome::Created);
    ASSERT_FALSE(started.status.ok());
    EXPECT_NE(started.status.message().find(file().string()), std::string::npos)
        << started.status.message();
    EXPECT_EQ(session.player().credits, 200);

    play(session, 10); // three of a kind: +5 after the bet of 5
    play(session, 0);
    const players::SessionResult failed = session.save();
    EXPECT_EQ(failed.outcome, SessionOutcome::Failed);
    EXPECT_FALSE(failed.status.ok()) << "a save that writes nothing says so";
    EXPECT_TRUE(fs::is_directory(file() / "keep"));

    // The file is back, with Alice's account on it: this game's play goes onto it.
    mendFile({bob, alice});
    const players::SessionResult saved = session.save();
    EXPECT_EQ(saved.outcome, SessionOutcome::Saved);
    EXPECT_TRUE(saved.rejoined);
    EXPECT_EQ(session.position(), 93);
    PlayerRecord expected = alice;
    expected.credits = 245; // 250, +5 -5 -5 since start-up
    expected.handsPlayed = 12;
    expected.handsWon = 5;
    expected.handsLost = 7;
    expected.threeOfAKinds = 4;
    EXPECT_EQ(session.player(), expected);
    EXPECT_EQ(onFile(93), expected);
    EXPECT_EQ(onFile(1), bob);

    // From now on the place is known.
    play(session, 0);
    const players::SessionResult next = session.save();
    EXPECT_EQ(next.outcome, SessionOutcome::Saved);
    EXPECT_FALSE(next.rejoined);
    EXPECT_EQ(onFile(93).credits, 240);
    EXPECT_EQ(records(), 2u);
}

TEST_F(Session, UnreadableFileAtStartAndNoAccountLaterAppends)
{
    breakFile();
    (void)session.start("Carol");
    play(session, 0);
    mendFile({alice, bob});
    const players::SessionResult saved = session.save();
    EXPECT_EQ(saved.outcome, SessionOutcome::Saved);
    EXPECT_FALSE(saved.rejoined);
    EXPECT_EQ(session.position(), 185);
    EXPECT_EQ(onFile(185), session.player());
    EXPECT_EQ(session.player().credits, 195);
    EXPECT_EQ(onFile(1), alice);
    EXPECT_EQ(onFile(93), bob);
}

TEST_F(Session, RejoiningKeepsTheAccountsCountersInStepAndItsBalanceInRange)
{
    PlayerRecord full = account("Alice", kMax - 1);
    full.handsPlayed = kMax;
    full.handsLost = kMax - 4;
    PlayerRecord poor = account("Bob", kMin + 2);
    // Only a damaged record has a class counter full while the totals still have room.
    PlayerRecord damaged = account("Carol", 100);
    damaged.deucesRoyals = kMax;
    struct Case
    {
        PlayerRecord onFile;
        std::int16_t handClass; // played while the file could not be read
        std::int16_t credits;
        bool counted;
    };
    const Case cases[] = {
        {full, 3, kMax, false}, // a win of 125 past the balance's limit; Played is full
        {poor, 0, kMin, true},  // a loss of 5 past the floor
        {damaged, 3, 220, false},
    };
    for (const Case& c : cases) {
        const PlayerRecord& rec = c.onFile;
        SCOPED_TRACE(rec.playerName);
        breakFile();
        PlayerSession fresh(store, game::kStartCredits);
        (void)fresh.start(rec.playerName);
        play(fresh, c.handClass);
        mendFile({rec});
        ASSERT_TRUE(fresh.save().rejoined);
        const PlayerRecord after = onFile(1);
        EXPECT_EQ(after.credits, c.credits);
        const int counted = c.counted ? 1 : 0;
        EXPECT_EQ(after.handsPlayed, rec.handsPlayed + counted);
        EXPECT_EQ(after.deucesRoyals, rec.deucesRoyals + (c.handClass == 3 ? counted : 0));
        if (test_support::countersAgree(rec)) {
            EXPECT_TRUE(test_support::countersAgree(after));
        }
        EXPECT_EQ(after.lastDeucesRoyal, c.handClass == 3 ? kMoment : 0.0);
        EXPECT_EQ(after.lastFourDeuces, rec.lastFourDeuces);
        EXPECT_EQ(after.dateCreated, rec.dateCreated);
    }
}

class Commands : public Session
{
protected:
    // Alice is current and has dealt a hand since her last save.
    void SetUp() override
    {
        writeAccounts({alice, bob});
        ASSERT_EQ(session.start("Alice").outcome, SessionOutcome::Loaded);
        game::takeStake(session.player());
    }
};

TEST_F(Commands, NewPlayerSavesTheCurrentOneThenCreates)
{
    const players::SessionResult result = session.newPlayer("Carol");
    EXPECT_EQ(result.outcome, SessionOutcome::Created);
    EXPECT_TRUE(result.status.ok());
    EXPECT_EQ(onFile(1).credits, 245);
    EXPECT_EQ(session.position(), 185);
    EXPECT_EQ(session.player().credits, 200);
    EXPECT_EQ(onFile(185), session.player());
}

TEST_F(Commands, NewPlayerRefusesANameOnFileAndKeepsTheCurrentOne)
{
    const PlayerRecord current = session.player();
    const players::SessionResult result = session.newPlayer(" bob");
    EXPECT_EQ(result.outcome, SessionOutcome::Exists);
    EXPECT_EQ(session.player(), current);
    EXPECT_EQ(session.position(), 1);
    EXPECT_EQ(onFile(1), current) << "saved before the search";
    EXPECT_EQ(onFile(93), bob);
    EXPECT_EQ(records(), 2u);
}

TEST_F(Commands, NewAndChangePlayerRefuseANameTheFileCannotHoldOrThatIsNotOneLine)
{
    const PlayerRecord question = account("????", 900);
    struct Case
    {
        std::string answer;
        SessionOutcome outcome;
        std::vector<std::string> refused;
    };
    // Bob is on file: pasted with a line ending or a tab, his name must not open a new
    // account (New Player) nor pass for him (Change Player).
    const Case cases[] = {
        {kShalom, SessionOutcome::Unstorable, kShalomLetters},
        {"Bob\n", SessionOutcome::Unshowable, {"\n"}},
        {"Bob\r\n", SessionOutcome::Unshowable, {"\r", "\n"}},
        {"\tBob", SessionOutcome::Unshowable, {"\t"}},
        {"Carol\x1B\a", SessionOutcome::Unshowable, {"\x1B", "\a"}},
        {"Bob\u00AD", SessionOutcome::Unshowable, {"\u00AD"}},
    };
    for (const bool changing : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(changing ? "Change Player" : "New Player");
            SCOPED_TRACE(testing::PrintToString(c.answer));
            writeAccounts({alice, bob, question});
            ASSERT_EQ(session.start("Alice").outcome, SessionOutcome::Loaded);
            game::takeStake(session.player());
            const PlayerRecord current = session.player();

            const players::SessionResult result =
                changing ? session.changePlayer(c.answer) : session.newPlayer(c.answer);
            EXPECT_EQ(result.outcome, c.outcome);
            EXPECT_TRUE(result.status.ok());
            EXPECT_EQ(result.refusedCharacters, c.refused);
            EXPECT_EQ(session.player(), current);
            EXPECT_EQ(session.position(), 1);
            EXPECT_EQ(onFile(1), current) << "saved before the refusal";
            EXPECT_EQ(onFile(93), bob);
            EXPECT_EQ(onFile(185), question);
            EXPECT_EQ(records(), 3u);
        }
}

TEST_F(Commands, NewPlayerWithoutANameDoesNothing)
{
    const Bytes before = readBytes(file());
    EXPECT_EQ(session.newPlayer("").outcome, SessionOutcome::Cancelled);
    EXPECT_EQ(readBytes(file()), before) << "not even a save";
    EXPECT_EQ(session.player().credits, 245);
}

TEST_F(Commands, ChangePlayer)
{
    struct Case
    {
        const char* answer;
        SessionOutcome outcome;
        std::int16_t credits;
        std::int32_t position;
    };
    const Case cases[] = {
        {"BOB", SessionOutcome::Loaded, -15, 93},
        {"Carol ", SessionOutcome::Missing, 245, 1},
        {"", SessionOutcome::Cancelled, 245, 1},
        {"alice", SessionOutcome::Loaded, 245, 1}, // read back as just saved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        writeAccounts({alice, bob});
        ASSERT_EQ(session.start("Alice").outcome, SessionOutcome::Loaded);
        game::takeStake(session.player());

        const players::SessionResult result = session.changePlayer(c.answer);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(onFile(1).credits, 245) << "saved whatever the answer";
        EXPECT_EQ(session.player().credits, c.credits);
        EXPECT_EQ(session.position(), c.position);
        EXPECT_EQ(records(), 2u);
    }
}

// A save that fails stops the command: the current player's hand is not left behind.
TEST_F(Commands, FailedSaveStopsNewAndChangePlayer)
{
    for (const bool changing : {false, true}) {
        SCOPED_TRACE(changing ? "Change Player" : "New Player");
        breakFile();
        const players::SessionResult result =
            changing ? session.changePlayer("Bob") : session.newPlayer("Carol");
        EXPECT_EQ(result.outcome, SessionOutcome::Failed);
        EXPECT_FALSE(result.status.ok());
        EXPECT_EQ(session.player().credits, 245);
        EXPECT_EQ(session.position(), 1);
        mendFile({alice, bob});
    }
}

TEST_F(Commands, FailedWriteOfTheNewPlayerKeepsTheCurrentOne)
{
    const PlayerRecord current = session.player();
    {
        // Full: Alice's record fits over her own, a new one does not.
        test_support::FileSizeLimit limit(2 * players::kRecordSize);
        const players::SessionResult result = session.newPlayer("Carol");
        EXPECT_EQ(result.outcome, SessionOutcome::Failed);
        EXPECT_FALSE(result.status.ok());
    }
    EXPECT_EQ(session.player(), current);
    EXPECT_EQ(session.position(), 1);
    EXPECT_EQ(records(), 2u);
    EXPECT_EQ(onFile(1), current);
}

// --- the accounts file changed under the running game ------------------------------

// Bob plays at byte position 93 of a file that holds Alice and him; then another
// program changes the file. A save never writes over a record that is not Bob's.
class ChangedFile : public Session
{
protected:
    void SetUp() override
    {
        writeAccounts({alice, bob});
        ASSERT_EQ(session.start("Bob").outcome, SessionOutcome::Loaded);
        ASSERT_EQ(session.position(), 93);
        play(session, 10);
        ASSERT_EQ(session.save().outcome, SessionOutcome::Saved);
        play(session, 10);
    }

    // Another program writes a file beside the accounts and renames it over them.
    void moveIn(const std::vector<PlayerRecord>& records) const
    {
        test_support::writeAccounts(dir / "incoming", records);
        fs::rename(dir / "incoming", file());
    }

    Bytes head(std::size_t size) const
    {
        const Bytes all = readBytes(file());
        return Bytes(all.begin(),
                     all.begin() + static_cast<std::ptrdiff_t>(std::min(size, all.size())));
    }

    PlayerRecord carol = [] {
        PlayerRecord rec = account("Carol", 4000);
        rec.handsPlayed = 20;
        rec.handsWon = 8;
        rec.handsLost = 12;
        rec.threeOfAKinds = 7;
        return rec;
    }();
};

TEST_F(ChangedFile, TheNormalSaveStillWritesInPlace)
{
    const Bytes aliceImage = test_support::imagesOf({alice});
    ASSERT_EQ(session.save().outcome, SessionOutcome::Saved);
    EXPECT_EQ(session.position(), 93);
    EXPECT_EQ(records(), 2u);
    EXPECT_EQ(head(92), aliceImage);
    EXPECT_EQ(onFile(93), session.player());
}

TEST_F(ChangedFile, AReplacedFileKeepsItsPlayersAndGetsThePlayerAppended)
{
    moveIn({alice, carol});
    const Bytes replacement = readBytes(file());
    const players::SessionResult saved = session.save();
    EXPECT_EQ(saved.outcome, SessionOutcome::Saved) << saved.status.message();
    EXPECT_EQ(head(184), replacement) << "Alice and Carol, byte for byte";
    EXPECT_EQ(records(), 3u);
    EXPECT_EQ(session.position(), 185);
    EXPECT_EQ(onFile(185), session.player());

    // From then on Bob is saved at his new place.
    play(session, 10);
    ASSERT_EQ(session.save().outcome, SessionOutcome::Saved);
    EXPECT_EQ(records(), 3u);
    EXPECT_EQ(head(184), replacement);
    EXPECT_EQ(onFile(185), session.player());
}

TEST_F(ChangedFile, AFileWhereThePlayerStandsElsewhereIsSavedThere)
{
    PlayerRecord olderBob = bob;
    moveIn({olderBob, carol});
    const Bytes carolImage = test_support::imagesOf({carol});
    ASSERT_EQ(session.save().outcome, SessionOutcome::Saved);
    EXPECT_EQ(session.position(), 1);
    EXPECT_EQ(records(), 2u);
    EXPECT_EQ(onFile(1), session.player());
    const Bytes all = readBytes(file());
    EXPECT_EQ(Bytes(all.begin() + 92, all.end()), carolImage);
}

TEST_F(ChangedFile, ADeletedOrEmptiedFileGetsThePlayerBackAsItsFirstRecord)
{
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "emptied");
        if (deleted)
            fs::remove(file());
        else
            fs::resize_file(file(), 0);
        const players::SessionResult saved = session.save();
        EXPECT_EQ(saved.outcome, SessionOutcome::Saved) << saved.status.message();
        EXPECT_EQ(session.position(), 1);
        EXPECT_EQ(records(), 1u);
        EXPECT_EQ(onFile(1), session.player());
    }
    // The player commands, which save first, work again.
    EXPECT_EQ(session.newPlayer("Dave").outcome, SessionOutcome::Created);
    EXPECT_EQ(session.position(), 93);
    EXPECT_EQ(session.changePlayer("Bob").outcome, SessionOutcome::Loaded);
    EXPECT_EQ(session.position(), 1);
    EXPECT_EQ(records(), 2u);
}

// The case of the issue, in a child process as the game runs (SIGXFSZ at its default
// until the game ignores it): Alice, then Bob with 256 credits; a limit of 133 bytes
// stops the save of Bob's new balance after its low byte. The save fails, nothing ends,
// and the file is what it was, byte for byte; a new player past the limit leaves no
// fragment either.
TEST(SizeLimit, ASaveCutShortLeavesEveryByteAsItWas)
{
    TempFolder dir;
    const fs::path file = dir / "Players.dat";
    PlayerRecord alice = account("Alice", 200);
    PlayerRecord bob = account("Bob", 256);
    test_support::writeAccounts(file, {alice, bob});
    const Bytes before = readBytes(file);
    struct Case
    {
        const char* what;
        rlim_t limit;
        bool newPlayer;
    };
    for (const Case c : {Case{"a save inside the file", 133, false},
                         Case{"a new player just past the end", 2 * 92 + 16, true}}) {
        SCOPED_TRACE(c.what);
        const int ended = test_support::inChild([&] {
            runtime::ignoreFileSizeSignal();
            PlayerStore store(dir.path(), [] { return kMoment; });
            PlayerSession session(store, game::kStartCredits);
            if (session.start("Bob").outcome != SessionOutcome::Loaded)
                return 10;
            // New Player saves Bob first, in place and within the limit: unchanged, his
            // record is written as it stands.
            if (!c.newPlayer)
                game::takeStake(session.player());
            test_support::limitFileSize(c.limit);
            const players::SessionResult result =
                c.newPlayer ? session.newPlayer("Carol") : session.save();
            if (result.outcome != SessionOutcome::Failed || result.status.ok())
                return 11;
            return 0;
        });
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(readBytes(file), before);
    }
}

TEST(DisplayName, TrimsBlanksAndSpeaksUtf8)
{
    PlayerRecord rec;
    rec.playerName = "  Zo\xEB Quinn" + std::string(19, ' ');
    EXPECT_EQ(players::displayName(rec), "Zo\u00EB Quinn");
    rec.playerName = std::string(30, ' ');
    EXPECT_EQ(players::displayName(rec), "");
}

} // namespace
