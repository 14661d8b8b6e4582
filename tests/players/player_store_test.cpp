#include "players/player_store.h"

#include "runtime/text.h"
#include "runtime/windows1252.h"
#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

namespace {

namespace fs = std::filesystem;
using players::PlayerRecord;
using players::PlayerStore;
using runtime::fromWindows1252;
using test_support::bitsOf;
using test_support::Bytes;
using test_support::bytesOf;
using test_support::concat;
using test_support::hex;
using test_support::readBytes;
using test_support::TempFolder;
using test_support::writeBytes;

constexpr double kMoment = 45500.125;

// Written out by hand from the record layout, so that the code under test has no say
// in what the file should hold.
const Bytes kZoeImage = concat({
    bytesOf("Zo\xEB Quinn                     "), // 30 bytes of Windows-1252
    hex("00 00"),                                 // gap
    hex("00 00 00 00 98 1d e6 40"),               // created 45292.75
    hex("85 ff"),                                 // credits -123
    hex("e8 03 d2 04 ea 00"),                     // lost 1000, played 1234, won 234
    hex("01 00 02 00 03 00 04 00 05 00"),         // royal, 4 deuces, deuces royal, 5K, SF
    hex("06 00 07 00 08 00 09 00 bd 00"),         // 4K, full house, flush, straight, 3K 189
    hex("00 00 00 00 00 00 00 00"),               // last royal flush: never
    hex("00 00 00 00 08 f9 e5 40"),               // last deuces royal 45000.25
    hex("00 00 00 00 b0 94 e5 40"),               // last four deuces 44197.5
});

// A record as a damaged or foreign file may hold it: junk in the gap, a lowest
// balance and dates that are no dates.
const Bytes kBobImage = concat({
    bytesOf("  bob                         "), hex("aa 55"),
    hex("00 00 00 00 c0 d5 e1 40"), // created 36526
    hex("00 80"),                   // credits -32768
    hex("07 00 07 00 00 00"), hex("00 00 00 00 00 00 00 00 00 00"),
    hex("00 00 00 00 00 00 00 00 00 00"),
    hex("00 00 00 00 00 00 f0 7f"), // +infinity
    hex("01 00 00 00 00 00 f8 7f"), // NaN with a payload
    hex("00 00 00 00 00 00 e0 bf"), // -0.5
});

PlayerRecord zoeRecord()
{
    PlayerRecord rec;
    rec.playerName = "Zo\xEB Quinn" + std::string(21, ' ');
    rec.dateCreated = 45292.75;
    rec.credits = -123;
    rec.handsLost = 1000;
    rec.handsPlayed = 1234;
    rec.handsWon = 234;
    rec.royalFlushes = 1;
    rec.fourDeuces = 2;
    rec.deucesRoyals = 3;
    rec.fiveOfAKinds = 4;
    rec.straightFlushes = 5;
    rec.fourOfAKinds = 6;
    rec.fullHouses = 7;
    rec.flushes = 8;
    rec.straights = 9;
    rec.threeOfAKinds = 189;
    rec.lastRoyalFlush = 0;
    rec.lastDeucesRoyal = 45000.25;
    rec.lastFourDeuces = 44197.5;
    return rec;
}

PlayerRecord sentinel()
{
    return test_support::withHistory("untouched", 4242);
}

class Store : public ::testing::Test
{
protected:
    fs::path file() const { return dir / "Players.dat"; }

    // The find-or-create pattern of start-up and New Player.
    void createPlayer(const std::string& name, std::int32_t credits = 200)
    {
        PlayerRecord rec;
        const players::FindResult result = store.findPlayer(name, rec);
        ASSERT_TRUE(result.status.ok()) << result.status.message();
        ASSERT_FALSE(result.found) << name;
        rec = store.makeRecord(name, credits);
        ASSERT_TRUE(store.savePlayer(rec, result.position).ok());
    }

    TempFolder dir;
    PlayerStore store{dir.path(), [] { return kMoment; }};
};

TEST_F(Store, AccountsFileIsPlayersDatInTheGivenFolder)
{
    EXPECT_EQ(store.accountsPath(), dir.path() / "Players.dat");
}

TEST_F(Store, ReadsAHandWrittenFileFieldByField)
{
    writeBytes(file(), concat({kZoeImage, kBobImage}));

    PlayerRecord rec;
    auto result = store.findPlayer("zo\u00EB quinn", rec);
    ASSERT_TRUE(result.status.ok());
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.position, 1);
    EXPECT_EQ(rec.playerName, "Zo\xEB Quinn" + std::string(21, ' '));
    EXPECT_EQ(rec.dateCreated, 45292.75);
    EXPECT_EQ(rec.credits, -123);
    EXPECT_EQ(rec.handsLost, 1000);
    EXPECT_EQ(rec.handsPlayed, 1234);
    EXPECT_EQ(rec.handsWon, 234);
    EXPECT_EQ(rec.royalFlushes, 1);
    EXPECT_EQ(rec.fourDeuces, 2);
    EXPECT_EQ(rec.deucesRoyals, 3);
    EXPECT_EQ(rec.fiveOfAKinds, 4);
    EXPECT_EQ(rec.straightFlushes, 5);
    EXPECT_EQ(rec.fourOfAKinds, 6);
    EXPECT_EQ(rec.fullHouses, 7);
    EXPECT_EQ(rec.flushes, 8);
    EXPECT_EQ(rec.straights, 9);
    EXPECT_EQ(rec.threeOfAKinds, 189);
    EXPECT_EQ(rec.lastRoyalFlush, 0);
    EXPECT_EQ(rec.lastDeucesRoyal, 45000.25);
    EXPECT_EQ(rec.lastFourDeuces, 44197.5);

    result = store.findPlayer("BOB", rec);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.position, 93);
    EXPECT_EQ(rec.playerName, "  bob" + std::string(25, ' '));
    EXPECT_EQ(rec.dateCreated, 36526.0);
    EXPECT_EQ(rec.credits, -32768);
    EXPECT_EQ(rec.handsLost, 7);
    EXPECT_EQ(rec.handsPlayed, 7);
    EXPECT_EQ(bitsOf(rec.lastRoyalFlush), 0x7FF0000000000000u);
    EXPECT_EQ(bitsOf(rec.lastDeucesRoyal), 0x7FF8000000000001u);
    EXPECT_EQ(rec.lastFourDeuces, -0.5);
}

TEST_F(Store, WritesTheImageByteForByte)
{
    PlayerRecord rec;
    const players::FindResult miss = store.findPlayer("Zo\u00EB Quinn", rec);
    ASSERT_FALSE(miss.found);
    ASSERT_TRUE(store.savePlayer(zoeRecord(), miss.position).ok());
    EXPECT_EQ(readBytes(file()), kZoeImage);
}

TEST_F(Store, DamagedDatesGoBackToTheFileUnchanged)
{
    writeBytes(file(), concat({kZoeImage, kBobImage}));
    PlayerRecord rec;
    const players::FindResult bob = store.findPlayer("bob", rec);
    ASSERT_TRUE(bob.found);
    ASSERT_TRUE(store.savePlayer(rec, bob.position).ok());

    Bytes expectedBob = kBobImage;
    expectedBob[30] = expectedBob[31] = std::byte{0}; // the gap is written as zero
    EXPECT_EQ(readBytes(file()), concat({kZoeImage, expectedBob}));
}

TEST_F(Store, FindsByNameAcrossLetterCaseAndBlanks)
{
    createPlayer("Alice");
    createPlayer("  Bob Smith");
    createPlayer("Carol");
    const Bytes before = readBytes(file());

    struct Case
    {
        std::string name;
        bool found;
        std::int32_t pos;
        const char* stored; // the name as created, when found
    };
    const Case cases[] = {
        {"Alice", true, 1, "Alice"},
        {"alice", true, 1, "Alice"},
        {"  CAROL   ", true, 185, "Carol"},
        {"bob smith", true, 93, "  Bob Smith"},
        {"BOB SMITH ", true, 93, "  Bob Smith"},
        // Blanks typed after the name push the typing past 30 characters; the name
        // itself still fits a record, so it is compared whole, not by its first 30.
        {"  Bob Smith" + std::string(25, ' '), true, 93, "  Bob Smith"},
        {"Bob Smith" + std::string(25, ' '), true, 93, "  Bob Smith"},
        {"Bob  Smith", false, 277, nullptr}, // blanks inside the name count
        {"\tCarol", false, 277, nullptr},    // only blanks are stripped
        {"Caro", false, 277, nullptr},
        {"Carolyn", false, 277, nullptr},
        {"", false, 277, nullptr},
        {"   ", false, 277, nullptr},
    };
    for (const Case& c : cases) {
        PlayerRecord rec = sentinel();
        const players::FindResult result = store.findPlayer(c.name, rec);
        ASSERT_TRUE(result.status.ok()) << c.name;
        EXPECT_EQ(result.found, c.found) << '"' << c.name << '"';
        EXPECT_EQ(result.position, c.pos) << '"' << c.name << '"';
        if (c.found)
            EXPECT_EQ(rec.playerName, test_support::nameField(c.stored));
        else
            EXPECT_EQ(rec, sentinel()) << '"' << c.name << '"';
    }
    EXPECT_EQ(readBytes(file()), before); // searching writes nothing
}

TEST_F(Store, FindsTheFirstOfTwoEqualNames)
{
    createPlayer("Twin", 100);
    PlayerRecord second;
    second = store.makeRecord("TWIN ", 300);
    // Written past the store: a save of a name on file goes to that record.
    const players::RecordImage image = players::toImage(second);
    writeBytes(file(), concat({readBytes(file()), Bytes(image.begin(), image.end())}));

    PlayerRecord rec;
    const players::FindResult result = store.findPlayer("twin", rec);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(rec.credits, 100);
    EXPECT_EQ(result.position, 1);
}

TEST_F(Store, AppendsJustPastTheLastRecord)
{
    PlayerRecord rec;
    auto result = store.findPlayer("Alice", rec);
    EXPECT_TRUE(result.status.ok());
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.position, 1);
    EXPECT_FALSE(fs::exists(file())); // an absent file is not created by a search
    rec = store.makeRecord("Alice", 200);
    ASSERT_TRUE(store.savePlayer(rec, result.position).ok());
    EXPECT_EQ(fs::file_size(file()), 92u);

    createPlayer("Bob");
    createPlayer("Carol");
    result = store.findPlayer("Dave", rec);
    ASSERT_FALSE(result.found);
    EXPECT_EQ(result.position, 277);
    rec = store.makeRecord("Dave", 200);
    ASSERT_TRUE(store.savePlayer(rec, result.position).ok());
    EXPECT_EQ(fs::file_size(file()), 368u);
    result = store.findPlayer("dave", rec);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.position, 277);
}

TEST_F(Store, AnEmptyFileHoldsNoPlayers)
{
    writeBytes(file(), {});
    PlayerRecord rec;
    const auto result = store.findPlayer("", rec);
    EXPECT_TRUE(result.status.ok());
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.position, 1);
}

TEST_F(Store, NamesAreCutToThirtyCharactersAndFilledWithBlanks)
{
    const std::string name35 = "Maximilian Alexander Fitzgerald-Jo";
    ASSERT_EQ((name35 + "n").size(), 35u);
    createPlayer(name35 + "n");
    createPlayer("Al");

    const Bytes bytes = readBytes(file());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 30), bytesOf(name35.substr(0, 30)));
    EXPECT_EQ(Bytes(bytes.begin() + 92, bytes.begin() + 122), bytesOf("Al" + std::string(28, ' ')));

    // The name typed in full finds the account again, as do its first 30 characters.
    // Blanks typed before a long name make no other player of it.
    for (const std::string& typed :
         {name35 + "n", name35 + "N and more  ", name35.substr(0, 30), "   " + name35}) {
        PlayerRecord rec;
        const players::FindResult result = store.findPlayer(typed, rec);
        EXPECT_TRUE(result.found) << '"' << typed << '"';
        EXPECT_EQ(result.position, 1) << '"' << typed << '"';
    }
    // Characters that take two bytes in UTF-8 are cut by characters, not by bytes.
    std::string accents;
    for (int i = 0; i < 32; ++i)
        accents += "\u00E9";
    createPlayer(accents);
    const Bytes after = readBytes(file());
    EXPECT_EQ(Bytes(after.begin() + 184, after.begin() + 214), Bytes(30, std::byte{0xE9}));
}

// Blanks typed around a name are no part of it, however many there are; only a name
// that is itself longer than a record is compared by the 30 characters a record keeps.
TEST_F(Store, FindsNamesTypedWithManyBlanksAndNamesLongerThanARecord)
{
    const std::string blanks32(32, ' ');
    const std::string blanks31(31, ' ');
    Bytes file;
    for (const char* name : {
             "Bob",                            // 1
             "Maximilian Alexander Fitz",      // 93
             "Quentin Bartholomew Alexanders", // 185: a 40-character name, cut
             "    Rosalind Evangeline Feathe", // 277: cut with its blanks by older versions
             "Rosalind Evangeline",            // 369
             "",                               // 461: a name of blanks only
         }) {
        PlayerRecord rec = sentinel();
        rec.playerName = test_support::nameField(name);
        const players::RecordImage image = players::toImage(rec);
        file.insert(file.end(), image.begin(), image.end());
    }
    writeBytes(this->file(), file);

    struct Case
    {
        std::string typed;
        std::int32_t pos; // 553: not found, the append position
    };
    const Case cases[] = {
        {blanks32 + "Bob", 1},
        {blanks32 + "bOB   ", 1},
        {std::string(10, ' ') + "Maximilian Alexander Fitz", 93},
        {"MAXIMILIAN ALEXANDER FITZ  ", 93},
        // A long name never matches a shorter record that only begins like it.
        {"Maximilian Alexander Fitzgerald", 553},
        {"Quentin Bartholomew Alexandersson-Smythe", 185},
        {"  quentin bartholomew alexandersson-smythe  ", 185},
        {blanks31 + "Quentin Bartholomew Alexandersson-Smythe", 185},
        {"Quentin Bartholomew Alexanders", 185},
        {"Quentin Bartholomew Alexander Smythe", 553}, // differs in the 30th character
        {"    Rosalind Evangeline Featherstonehaugh", 277},
        {"    ROSALIND EVANGELINE FEATHERSTONEHAUGH ", 277},
        {"Rosalind Evangeline Featherstonehaugh", 553},
        {"   ", 461},
        {std::string(40, ' '), 461},
    };
    for (const Case& c : cases) {
        PlayerRecord rec;
        const players::FindResult result = store.findPlayer(c.typed, rec);
        ASSERT_TRUE(result.status.ok()) << '"' << c.typed << '"';
        EXPECT_EQ(result.found, c.pos != 553) << '"' << c.typed << '"';
        EXPECT_EQ(result.position, c.pos) << '"' << c.typed << '"';
    }
    EXPECT_EQ(readBytes(this->file()), file);
}

// Earlier versions kept the blanks typed before a long name, so a file may hold both the
// record of a name and one of the same name made with blanks before it. The typing
// finds the record it made; other typings of the name find the record of the name.
TEST_F(Store, ALongNameFindsTheRecordItsOwnTypingMadeBeforeOthers)
{
    const std::string name = "Rosalind Evangeline Featherstonehaugh";
    Bytes file;
    for (const std::string& stored : {name.substr(0, 30), "    " + name.substr(0, 26)}) {
        PlayerRecord rec = sentinel();
        rec.playerName = stored;
        const players::RecordImage image = players::toImage(rec);
        file.insert(file.end(), image.begin(), image.end());
    }
    writeBytes(this->file(), file);

    const std::pair<std::string, std::int32_t> cases[] = {
        {"    " + name, 93}, {name, 1}, {"  " + name + "  ", 1}};
    for (const auto& [typed, pos] : cases) {
        PlayerRecord rec;
        const players::FindResult result = store.findPlayer(typed, rec);
        ASSERT_TRUE(result.status.ok());
        EXPECT_TRUE(result.found) << '"' << typed << '"';
        EXPECT_EQ(result.position, pos) << '"' << typed << '"';
    }
}

// A record holds 30 characters. Blanks typed before a name stay with it while the
// record can hold both; where they would push the name's last characters out, the
// blanks give way, so that the player finds the account again by the same typing and
// by the name alone.
TEST_F(Store, LeadingBlanksGiveWayWhereTheRecordCannotHoldThemWithTheName)
{
    struct Case
    {
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"  Bob", "  Bob"},
        {"Bob" + std::string(40, ' '), "Bob"},
        {std::string(32, ' ') + "Bob", "Bob"},
        {std::string(10, ' ') + "Maximilian Alexander Fitz", "Maximilian Alexander Fitz"},
        {std::string(5, ' ') + "Maximilian Alexander Fitz", "     Maximilian Alexander Fitz"},
        {"    Rosalind Evangeline Featherstonehaugh", "Rosalind Evangeline Feathersto"},
        {"   ", "   "},
    };
    for (const Case& c : cases) {
        TempFolder own;
        PlayerStore fresh(own.path(), [] { return kMoment; });
        PlayerRecord rec;
        const players::FindResult miss = fresh.findPlayer(c.typed, rec);
        ASSERT_FALSE(miss.found);
        rec = fresh.makeRecord(c.typed, 200);
        EXPECT_EQ(rec.playerName, test_support::nameField(c.stored)) << '"' << c.typed << '"';
        ASSERT_TRUE(fresh.savePlayer(rec, miss.position).ok());
        for (const std::string& again : {c.typed, std::string(runtime::trim(c.typed))}) {
            PlayerRecord found;
            const players::FindResult result = fresh.findPlayer(again, found);
            EXPECT_TRUE(result.found) << '"' << again << '"';
            EXPECT_EQ(result.position, 1);
        }
    }
}

TEST_F(Store, NamesOutsideTheCodePageAreFoundAgain)
{
    struct Case
    {
        const char* created;
        const char* searched;
    };
    const Case cases[] = {
        {"\u0141\u00F3d\u017A \u65E5\u672C", "\u0141\u00F3d\u017A \u65E5\u672C"}, // same text
        {"\u0141\u00F3d\u017A \u65E5\u672C", "\u0142\u00D3D\u0179 \u65E5\u672C"}, // other case
        {"Zo\u00EB", "ZO\u00CB"},
        {"\u0152uvre \u0160ar", "\u0153UVRE \u0161AR"},
        {"\u0178ves", "\u00FFVES"},
    };
    for (const Case& c : cases) {
        TempFolder own;
        PlayerStore fresh(own.path(), [] { return kMoment; });
        PlayerRecord rec;
        const players::FindResult miss = fresh.findPlayer(c.created, rec);
        ASSERT_FALSE(miss.found);
        rec = fresh.makeRecord(c.created, 200);
        ASSERT_TRUE(fresh.savePlayer(rec, miss.position).ok());
        for (const char* name : {c.created, c.searched}) {
            PlayerRecord found;
            EXPECT_TRUE(fresh.findPlayer(name, found).found) << name;
            EXPECT_EQ(found, rec) << name;
        }
    }
}

TEST_F(Store, StoredNameKeepsTheLetterCaseItWasCreatedWith)
{
    createPlayer("  Zo\u00EB Quinn");
    PlayerRecord rec;
    ASSERT_TRUE(store.findPlayer("ZO\u00CB QUINN", rec).found);
    EXPECT_EQ(fromWindows1252(rec.playerName), "  Zo\u00EB Quinn" + std::string(19, ' '));
}

TEST_F(Store, SavePlayerTouchesOnlyItsOwnRecord)
{
    createPlayer("Alice");
    createPlayer("Bob");
    createPlayer("Carol");
    const Bytes before = readBytes(file());

    PlayerRecord bob;
    ASSERT_TRUE(store.findPlayer("bob", bob).found);
    bob.credits = 777;
    bob.lastRoyalFlush = 46000.5;
    ASSERT_TRUE(store.savePlayer(bob, 93).ok());

    const Bytes after = readBytes(file());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 92), Bytes(before.begin(), before.begin() + 92));
    EXPECT_EQ(Bytes(after.begin() + 184, after.end()), Bytes(before.begin() + 184, before.end()));
    EXPECT_NE(Bytes(after.begin() + 92, after.begin() + 184),
              Bytes(before.begin() + 92, before.begin() + 184));
    PlayerRecord back;
    ASSERT_TRUE(store.findPlayer("BOB", back).found);
    EXPECT_EQ(back, bob);
}

TEST_F(Store, RefusesPositionsOffARecordBoundary)
{
    createPlayer("Alice");
    createPlayer("Bob");
    const Bytes before = readBytes(file());
    PlayerRecord rec;
    rec = store.makeRecord("Mallory", 200);
    for (const std::int32_t position : {0, -91, 2, 92, 94, 184}) {
        const runtime::Status status = store.savePlayer(rec, position);
        EXPECT_FALSE(status.ok()) << position;
        EXPECT_FALSE(status.message().empty());
    }
    // Nor is the position of a search that found no place.
    EXPECT_FALSE(store.savePlayer(rec, players::FindResult{}.position).ok());
    EXPECT_EQ(readBytes(file()), before);
}

TEST_F(Store, APositionPastTheRecordsAppendsRightAfterThem)
{
    // Writing past the slot just after the last record would leave a gap that reads
    // back as nameless players of zero bytes: a record is added after the whole ones.
    PlayerRecord rec;
    rec = store.makeRecord("Mallory", 200);
    std::int32_t savedAt = 0;
    ASSERT_TRUE(store.savePlayer(rec, 185, &savedAt).ok());
    EXPECT_EQ(savedAt, 1);
    EXPECT_EQ(fs::file_size(file()), 92u);
    fs::remove(file());

    createPlayer("Alice");
    createPlayer("Bob");
    const Bytes twoRecords = readBytes(file());
    // A fragment of a record after them counts for no record.
    writeBytes(file(), concat({twoRecords, bytesOf("Eve" + std::string(40, ' '))}));
    const std::int32_t farAway = 1 + 92 * ((std::numeric_limits<std::int32_t>::max() - 1) / 92);
    for (const std::int32_t position : {277, 369, 1 + 92 * 1000, farAway}) {
        SCOPED_TRACE(position);
        ASSERT_TRUE(store.savePlayer(rec, position, &savedAt).ok());
        // The first save appends Mallory; each later one finds her there.
        EXPECT_EQ(savedAt, 185);
        const Bytes after = readBytes(file());
        ASSERT_EQ(after.size(), 276u);
        EXPECT_EQ(Bytes(after.begin(), after.begin() + 184), twoRecords);
    }
    const players::FindResult result = store.findPlayer("mallory", rec);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.position, 185);
}

// The file changed since the player was found: another record stands at the position.
// It keeps every byte; the player is appended, or saved where the file now holds him.
TEST_F(Store, NeverWritesOverAnotherPlayersRecord)
{
    createPlayer("Alice");
    createPlayer("Carol", 4000);
    const Bytes before = readBytes(file());
    PlayerRecord bob = store.makeRecord("Bob", 256);
    std::int32_t savedAt = 0;
    ASSERT_TRUE(store.savePlayer(bob, 93, &savedAt).ok());
    EXPECT_EQ(savedAt, 185);
    Bytes after = readBytes(file());
    ASSERT_EQ(after.size(), 276u);
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 184), before);

    // Bob's own record, found by his name, is the one written next time.
    bob.credits = 300;
    ASSERT_TRUE(store.savePlayer(bob, 1, &savedAt).ok());
    EXPECT_EQ(savedAt, 185);
    after = readBytes(file());
    ASSERT_EQ(after.size(), 276u);
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 184), before);
    PlayerRecord back;
    ASSERT_TRUE(store.findPlayer("bob", back).found);
    EXPECT_EQ(back, bob);
}

TEST_F(Store, ADamagedTailIsIgnoredAndWrittenOver)
{
    createPlayer("Alice");
    createPlayer("Bob");
    Bytes bytes = readBytes(file());
    const Bytes tail = bytesOf("Eve" + std::string(40, ' '));
    writeBytes(file(), concat({bytes, tail}));

    PlayerRecord rec;
    const auto result = store.findPlayer("Eve", rec);
    ASSERT_TRUE(result.status.ok());
    EXPECT_FALSE(result.found); // a fragment of a record is no player
    EXPECT_EQ(result.position, 185);
    rec = store.makeRecord("Eve", 200);
    ASSERT_TRUE(store.savePlayer(rec, result.position).ok());
    EXPECT_EQ(fs::file_size(file()), 276u);
    const Bytes after = readBytes(file());
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 184), bytes);
    PlayerRecord eve;
    ASSERT_TRUE(store.findPlayer("eve", eve).found);
    EXPECT_EQ(eve, rec);
}

TEST_F(Store, SearchesAFileOfManyRecordsToItsEnd)
{
    // Enough records that the file is read in several blocks.
    constexpr int kCount = 7000;
    Bytes bytes;
    for (int k = 0; k < kCount; ++k) {
        PlayerRecord rec;
        rec = store.makeRecord("Player " + std::to_string(k), k % 1000);
        const players::RecordImage image = players::toImage(rec);
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    writeBytes(file(), concat({bytes, bytesOf("Player 7000")}));

    for (const int k : {0, 2815, 2816, 5632, kCount - 1}) {
        PlayerRecord rec;
        const players::FindResult result = store.findPlayer("PLAYER " + std::to_string(k), rec);
        ASSERT_TRUE(result.found) << k;
        EXPECT_EQ(result.position, 1 + 92 * k);
        EXPECT_EQ(rec.credits, k % 1000);
    }
    PlayerRecord rec;
    const players::FindResult miss = store.findPlayer("Player 7000", rec);
    EXPECT_FALSE(miss.found);
    EXPECT_EQ(miss.position, 1 + 92 * kCount);
}

TEST_F(Store, MakeRecordFillsEveryField)
{
    PlayerRecord rec = zoeRecord();
    rec = store.makeRecord("Dana", 200);
    PlayerRecord expected;
    expected.playerName = "Dana" + std::string(26, ' ');
    expected.dateCreated = kMoment;
    expected.credits = 200;
    EXPECT_EQ(rec, expected);

    rec = store.makeRecord("Dana", 40000);
    EXPECT_EQ(rec.credits, 32767);
    rec = store.makeRecord("Dana", -40000);
    EXPECT_EQ(rec.credits, -32768);
}

// --- a file that cannot be read or written ---------------------------------------

TEST_F(Store, ADirectoryInPlaceOfTheFileFailsEveryOperation)
{
    fs::create_directory(file());
    PlayerRecord rec = sentinel();

    const players::FindResult result = store.findPlayer("Alice", rec);
    EXPECT_FALSE(result.found);
    EXPECT_FALSE(result.status.ok());
    EXPECT_NE(result.status.message().find("Players.dat"), std::string::npos);
    EXPECT_EQ(result.position, 0); // a failed search names no place, not even the append slot
    EXPECT_EQ(rec, sentinel());

    for (const std::int32_t position : {result.position, 1, 93})
        EXPECT_FALSE(store.savePlayer(rec, position).ok()) << position;
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(fs::is_empty(file()));
}

// A FIFO would hold the search for good, and /dev/zero would be searched through two
// gigabytes of nameless players on every hand; both are refused at once, and the save
// fails without waiting for a reader.
TEST_F(Store, AFifoOrADeviceInPlaceOfTheFileIsRefusedAtOnce)
{
    const test_support::HangGuard guard;
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a link to /dev/zero");
        fs::remove(file());
        if (fifo)
            test_support::makeFifo(file());
        else
            fs::create_symlink("/dev/zero", file());
        PlayerRecord rec = sentinel();

        const players::FindResult result = store.findPlayer("Alice", rec);
        EXPECT_FALSE(result.found);
        EXPECT_FALSE(result.status.ok());
        EXPECT_NE(result.status.message().find(file().string()), std::string::npos)
            << result.status.message();
        EXPECT_EQ(rec, sentinel());

        const runtime::Status saved = store.savePlayer(rec, 1);
        EXPECT_FALSE(saved.ok());
        EXPECT_NE(saved.message().find(file().string()), std::string::npos) << saved.message();
        EXPECT_EQ(test_support::kindOf(file()),
                  fifo ? fs::file_type::fifo : fs::file_type::symlink);
    }
}

TEST_F(Store, AReadOnlyFolderReportsEveryWriteAndKeepsTheFile)
{
    createPlayer("Alice");
    createPlayer("Bob");
    createPlayer("Carol");
    const Bytes before = readBytes(file());
    {
        test_support::ReadOnly readOnly(dir.path());
        PlayerRecord bob;
        const auto found = store.findPlayer("bob", bob);
        ASSERT_TRUE(found.status.ok()) << found.status.message();
        ASSERT_TRUE(found.found);
        bob.credits = 999;
        EXPECT_FALSE(store.savePlayer(bob, found.position).ok());

        PlayerRecord dave;
        const players::FindResult miss = store.findPlayer("Dave", dave);
        ASSERT_FALSE(miss.found);
        dave = store.makeRecord("Dave", 200);
        EXPECT_FALSE(store.savePlayer(dave, miss.position).ok());
    }
    EXPECT_EQ(readBytes(file()), before);
}

TEST_F(Store, AReadOnlyFolderWithoutAFileCreatesNothing)
{
    test_support::ReadOnly readOnly(dir.path());
    PlayerRecord rec;
    const auto result = store.findPlayer("Alice", rec);
    EXPECT_TRUE(result.status.ok());
    EXPECT_EQ(result.position, 1);
    rec = store.makeRecord("Alice", 200);
    EXPECT_FALSE(store.savePlayer(rec, result.position).ok());
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(Store, AFullDiskLeavesNoFragmentOfANewRecord)
{
    createPlayer("Alice");
    createPlayer("Bob");
    createPlayer("Carol");
    const Bytes before = readBytes(file());
    {
        test_support::FileSizeLimit limit(300); // room for 24 of the next record's 92 bytes
        PlayerRecord dave;
        const players::FindResult miss = store.findPlayer("Dave", dave);
        ASSERT_FALSE(miss.found);
        dave = store.makeRecord("Dave", 200);
        EXPECT_FALSE(store.savePlayer(dave, miss.position).ok());

        // A record already on file is still saved in place.
        PlayerRecord bob;
        const players::FindResult found = store.findPlayer("Bob", bob);
        ASSERT_TRUE(found.found);
        EXPECT_TRUE(store.savePlayer(bob, found.position).ok());
    }
    EXPECT_EQ(readBytes(file()), before);
}

TEST_F(Store, AMissingFolderFailsTheWrite)
{
    PlayerStore lost(dir / "gone", [] { return kMoment; });
    PlayerRecord rec;
    const players::FindResult miss = lost.findPlayer("Alice", rec);
    EXPECT_TRUE(miss.status.ok());
    rec = lost.makeRecord("Alice", 200);
    EXPECT_FALSE(lost.savePlayer(rec, miss.position).ok());
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

} // namespace
