// Deal, hold, draw and settlement, without a window: the cards, the holds, the shown
// credits and what the current player's record and the accounts file hold after.
#include "game/play_cycle.h"

#include "game/credits.h"
#include "players/player_record.h"
#include "players/player_session.h"
#include "players/player_store.h"

#include "tests/support/card_notation.h"
#include "tests/support/dealing_random.h"
#include "tests/support/file_helpers.h"
#include "tests/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace {

using cards::HandClass;
using game::PlayCycle;
using players::PlayerRecord;
using test_support::DealingRandom;
using test_support::toNotation;
using Phase = PlayCycle::Phase;
using Prompt = PlayCycle::Prompt;

// The store's clock always answers this value, so every last-win date a draw sets can be compared
// exactly; a date never set reads 0.0 in these checks.
constexpr double kMoment = 45500.125;

using test_support::account;

// Builds a real PlayerStore over a temporary folder, a session on it with the game's start
// credits, a scripted DealingRandom and the PlayCycle under test. Each member is built from the
// ones declared before it, so the order of the members at the end of the class must stay as it is.
class PlayCycleTest : public ::testing::Test
{
protected:
    // Bob (record 1) and Alice (record 2, at byte 93) on file; Alice plays.
    void SetUp() override { startWith({account("Bob", 77), account("Alice", 200)}, "Alice"); }

    // Rewrites the accounts file from scratch, starts the session on the named player and resets
    // the shown credits so they begin at that player's balance. Tests call it again to replace the
    // SetUp file; the ASSERT inside only leaves this helper, so a failed start does not stop the
    // test by itself.
    void startWith(const std::vector<PlayerRecord>& records, const char* player)
    {
        test_support::writeAccounts(file(), records);
        ASSERT_EQ(session.start(player).outcome, players::SessionOutcome::Loaded);
        cycle.resetShownCredits();
    }

    std::filesystem::path file() const { return dir / "Players.dat"; }
    // Reads the record at a byte position of the file as it is now on disk; with SetUp's file, Bob
    // sits at 1 and Alice at 93.
    PlayerRecord onFile(std::int32_t position) const
    {
        return test_support::recordAt(file(), position);
    }

    // Queues the ten cards in the scripted random before the cycle deals, since the deal takes
    // both its hand and its replacements from it: the first five are the hand, the last five the
    // replacements.
    void deal(std::string_view tenCards)
    {
        random.deal(tenCards);
        cycle.deal();
    }
    // Draws a hand whose record is expected to be saved.
    void draw()
    {
        const players::SessionResult saved = cycle.draw({}).value();
        EXPECT_EQ(saved.outcome, players::SessionOutcome::Saved) << saved.status.message();
    }
    // Deals the ten cards given, holds the positions given and draws.
    players::SessionResult play(std::string_view tenCards, std::initializer_list<int> held)
    {
        deal(tenCards);
        for (int p : held)
            EXPECT_TRUE(cycle.toggleHold(p));
        return cycle.draw({}).value();
    }

    // Gathers every position's hold flag so one comparison covers all five.
    std::vector<bool> holds() const
    {
        std::vector<bool> out;
        for (int p = 0; p < PlayCycle::kPositions; ++p)
            out.push_back(cycle.isHeld(p));
        return out;
    }

    test_support::TempFolder dir;
    players::PlayerStore store{dir.path(), [] { return kMoment; }};
    players::PlayerSession session{store, game::kStartCredits};
    DealingRandom random;
    PlayCycle cycle{session, random};
};

// Five entries, one per position, to compare with holds().
const std::vector<bool> kNoneHeld(5, false);

// Before any deal the cycle answers false to toggleHold, ignores setHeld and answers an empty
// optional to draw; no reseed, no booking and no write follow. The 200 shown comes from the reset
// in startWith.
TEST_F(PlayCycleTest, BeforeTheFirstDealNothingCanBeHeldOrDrawn)
{
    const test_support::Bytes before = test_support::readBytes(file());
    EXPECT_EQ(cycle.phase(), Phase::WaitingForDeal);
    EXPECT_EQ(cycle.prompt(), Prompt::PressDeal);
    EXPECT_FALSE(cycle.hasCards());
    EXPECT_EQ(cycle.wonClass(), HandClass::None);
    EXPECT_EQ(cycle.shownCredits(), 200);

    EXPECT_FALSE(cycle.toggleHold(2));
    cycle.setHeld(3, true);
    EXPECT_EQ(holds(), kNoneHeld);

    EXPECT_FALSE(cycle.draw({}).has_value());
    EXPECT_EQ(cycle.phase(), Phase::WaitingForDeal);
    EXPECT_EQ(cycle.prompt(), Prompt::PressDeal);
    EXPECT_EQ(session.player().handsPlayed, 0);
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(test_support::readBytes(file()), before);
}

TEST_F(PlayCycleTest, DealTakesTheStakeAndDealsTenDistinctCards)
{
    // A win before it, so that the deal must take the chart's mark away.
    ASSERT_TRUE(play("2S 7D 7C JH KS  3S 4S 5S 6S 8S", {0, 1, 2, 3, 4}).status.ok());
    ASSERT_EQ(cycle.wonClass(), HandClass::ThreeOfAKind);
    const test_support::Bytes before = test_support::readBytes(file());

    deal("AS KD TH 2C 7H  3S 4S 5S 6S 8S");
    EXPECT_EQ(random.reseeds, 2) << "a fresh shuffle for every deal";
    EXPECT_EQ(cycle.phase(), Phase::WaitingForDraw);
    EXPECT_EQ(cycle.prompt(), Prompt::HoldAndDraw);
    EXPECT_TRUE(cycle.hasCards());
    EXPECT_EQ(toNotation(cycle.cardsShown()), "AS KD TH 2C 7H");
    EXPECT_EQ(toNotation(cycle.hand()), "AS KD TH 2C 7H") << "in the order dealt";
    EXPECT_EQ(toNotation(cycle.drawCards()), "3S 4S 5S 6S 8S");
    EXPECT_EQ(holds(), kNoneHeld);
    EXPECT_EQ(cycle.wonClass(), HandClass::None);
    EXPECT_EQ(cycle.shownCredits(), 195);
    EXPECT_EQ(session.player().credits, 195);
    EXPECT_EQ(test_support::readBytes(file()), before) << "the deal writes nothing";

    // A second deal waits for the draw: no second stake, the same cards.
    random.deal("QS QD QC QH KC  3D 4D 5D 6D 8D");
    cycle.deal();
    EXPECT_EQ(random.reseeds, 2);
    EXPECT_EQ(toNotation(cycle.cardsShown()), "AS KD TH 2C 7H");
    EXPECT_EQ(cycle.shownCredits(), 195);
    EXPECT_EQ(session.player().credits, 195);
}

TEST_F(PlayCycleTest, HoldsToggleOnlyWhileTheHandWaitsForItsDraw)
{
    // Toggling 4 twice frees it again, while setHeld sets the flag outright, so repeating true
    // keeps 2 held and false on the free 3 changes nothing; 0 and 2 end held.
    deal("QH KD TH 2C 7H  3S 4S 5S 6S 8S");
    EXPECT_TRUE(cycle.toggleHold(0));
    EXPECT_TRUE(cycle.toggleHold(4));
    EXPECT_TRUE(cycle.toggleHold(4));
    cycle.setHeld(2, true);
    cycle.setHeld(2, true);
    cycle.setHeld(3, false);
    EXPECT_EQ(holds(), (std::vector<bool>{true, false, true, false, false}));

    // The draw returns to the wait for a deal, so holds are refused again until the next deal.
    draw();
    EXPECT_EQ(holds(), kNoneHeld) << "the draw lets every card go";
    EXPECT_FALSE(cycle.toggleHold(1));
    cycle.setHeld(1, true);
    EXPECT_EQ(holds(), kNoneHeld);
}

// One parametrised hand for Alice's 200 credits. A position left free takes the replacement at its
// own index, not the next unused one: holding 0 and 3 of AS KD TH 2C 7H with 3S 4D 5S 6S 8H shows
// AS 4D 5S 2C 8H. The sorted hand puts ranks in rising order with the ace lowest and keeps cards
// of one rank in the order shown.
struct Settlement
{
    const char* what;
    const char* deal; // ten cards: the hand, then the replacements
    std::vector<int> held;
    const char* shown; // the card at each position after the draw
    const char* hand;  // the same cards, in order of value
    HandClass handClass;
    std::int32_t credits;                      // after the stake of 5 and the payout
    std::int16_t PlayerRecord::*counter;       // the counter the hand goes into
    std::vector<double PlayerRecord::*> dates; // the last-win dates set to now
};

void PrintTo(const Settlement& c, std::ostream* os)
{
    *os << c.what;
}

class Settles : public PlayCycleTest, public ::testing::WithParamInterface<Settlement>
{
};

TEST_P(Settles, ReplacesSortsPaysBooksAndSaves)
{
    const Settlement& s = GetParam();
    deal(s.deal);
    for (int p : s.held)
        cycle.toggleHold(p);
    const players::SessionResult saved = cycle.draw({}).value();

    EXPECT_EQ(saved.outcome, players::SessionOutcome::Saved);
    EXPECT_EQ(toNotation(cycle.cardsShown()), s.shown);
    EXPECT_EQ(toNotation(cycle.hand()), s.hand);
    EXPECT_EQ(cycle.wonClass(), s.handClass);
    // Any paying class shows Won after the save, and a hand with no class shows NotAWinner.
    EXPECT_EQ(cycle.prompt(), s.handClass == HandClass::None ? Prompt::NotAWinner : Prompt::Won);
    EXPECT_EQ(cycle.shownCredits(), s.credits);
    EXPECT_EQ(session.player().credits, s.credits);
    EXPECT_EQ(session.player().handsPlayed, 1);
    // For a losing hand the counter is handsLost, so this also checks that the loss was booked
    // exactly once.
    EXPECT_EQ(session.player().*s.counter, 1);
    EXPECT_TRUE(test_support::countersAgree(session.player()));
    // Only the dates the case names move to the store's moment; the other last-win dates must stay
    // at 0.0.
    for (double PlayerRecord::*date : {&PlayerRecord::lastRoyalFlush, &PlayerRecord::lastFourDeuces,
                                       &PlayerRecord::lastDeucesRoyal}) {
        const bool set = std::ranges::find(s.dates, date) != s.dates.end();
        EXPECT_EQ(session.player().*date, set ? kMoment : 0.0);
    }
    // The file's copy of Alice equals the one in memory, so the draw saved everything it booked.
    EXPECT_EQ(onFile(93), session.player());
    EXPECT_EQ(onFile(1).credits, 77) << "Bob's record is never touched";
    EXPECT_EQ(cycle.phase(), Phase::WaitingForDeal);
    EXPECT_EQ(holds(), kNoneHeld);
}

// Each paying class adds its pay to 195, so 3195 means a royal flush pays 3000 and 200 means three
// of a kind pays 5; a hand with nothing books into handsLost and leaves 195. Deuces are wild: TH
// JH 2C KH AH counts as a deuces royal and 2S 2D 5C 6H 7S as a straight.
INSTANTIATE_TEST_SUITE_P(Hands, Settles,
                         ::testing::Values(Settlement{"NaturalRoyalFlush",
                                                      "TS JS QS KS AS  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "TS JS QS KS AS",
                                                      "AS TS JS QS KS",
                                                      HandClass::RoyalFlush,
                                                      3195,
                                                      &PlayerRecord::royalFlushes,
                                                      {&PlayerRecord::lastRoyalFlush}},
                                           Settlement{"FourDeuces",
                                                      "2S 2D 2C 2H 9S  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3},
                                                      "2S 2D 2C 2H 8D",
                                                      "2S 2D 2C 2H 8D",
                                                      HandClass::FourDeuces,
                                                      1195,
                                                      &PlayerRecord::fourDeuces,
                                                      {&PlayerRecord::lastFourDeuces}},
                                           Settlement{"DeucesRoyal",
                                                      "TH JH 2C KH AH  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "TH JH 2C KH AH",
                                                      "AH 2C TH JH KH",
                                                      HandClass::DeucesRoyal,
                                                      320,
                                                      &PlayerRecord::deucesRoyals,
                                                      {&PlayerRecord::lastDeucesRoyal}},
                                           Settlement{"FiveOfAKindFromTheDraw",
                                                      "7S 7D 2C 9H KS  3D 4D 5D 7C 2H",
                                                      {0, 1, 2},
                                                      "7S 7D 2C 7C 2H",
                                                      "2C 2H 7S 7D 7C",
                                                      HandClass::FiveOfAKind,
                                                      275,
                                                      &PlayerRecord::fiveOfAKinds,
                                                      {}},
                                           Settlement{"StraightFlush",
                                                      "4S 5S 6S 7S KD  3D 4D 5D 6D 8S",
                                                      {0, 1, 2, 3},
                                                      "4S 5S 6S 7S 8S",
                                                      "4S 5S 6S 7S 8S",
                                                      HandClass::StraightFlush,
                                                      245,
                                                      &PlayerRecord::straightFlushes,
                                                      {}},
                                           Settlement{"FourOfAKind",
                                                      "9S 9D 9C 2H KS  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3},
                                                      "9S 9D 9C 2H 8D",
                                                      "2H 8D 9S 9D 9C",
                                                      HandClass::FourOfAKind,
                                                      215,
                                                      &PlayerRecord::fourOfAKinds,
                                                      {}},
                                           Settlement{"FullHouse",
                                                      "9S 9D 9C KH KS  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "9S 9D 9C KH KS",
                                                      "9S 9D 9C KH KS",
                                                      HandClass::FullHouse,
                                                      215,
                                                      &PlayerRecord::fullHouses,
                                                      {}},
                                           Settlement{"Flush",
                                                      "3H 8H JH KH 5C  3D 4D 5D 6D 6H",
                                                      {0, 1, 2, 3},
                                                      "3H 8H JH KH 6H",
                                                      "3H 6H 8H JH KH",
                                                      HandClass::Flush,
                                                      210,
                                                      &PlayerRecord::flushes,
                                                      {}},
                                           Settlement{"StraightWithDeuces",
                                                      "2S 2D 5C 6H 7S  3D 4D 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "2S 2D 5C 6H 7S",
                                                      "2S 2D 5C 6H 7S",
                                                      HandClass::Straight,
                                                      205,
                                                      &PlayerRecord::straights,
                                                      {}},
                                           Settlement{"ThreeOfAKind",
                                                      "2C 7H 7S 9D KC  3D 4D 5D 6D 8D",
                                                      {0, 1, 2},
                                                      "2C 7H 7S 6D 8D",
                                                      "2C 6D 7H 7S 8D",
                                                      HandClass::ThreeOfAKind,
                                                      200,
                                                      &PlayerRecord::threeOfAKinds,
                                                      {}},
                                           Settlement{"NoWin",
                                                      "AS 4D 7C 9H QS  3D 4S 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "AS 4D 7C 9H QS",
                                                      "AS 4D 7C 9H QS",
                                                      HandClass::None,
                                                      195,
                                                      &PlayerRecord::handsLost,
                                                      {}},
                                           Settlement{"TwoPairsDoNotPay",
                                                      "AS AD 7C 7H QS  3D 4S 5D 6D 8D",
                                                      {0, 1, 2, 3, 4},
                                                      "AS AD 7C 7H QS",
                                                      "AS AD 7C 7H QS",
                                                      HandClass::None,
                                                      195,
                                                      &PlayerRecord::handsLost,
                                                      {}},
                                           Settlement{"NothingHeldTakesEveryReplacement",
                                                      "AS KD TH 2C 7H  3S 4D 5S 6S 8H",
                                                      {},
                                                      "3S 4D 5S 6S 8H",
                                                      "3S 4D 5S 6S 8H",
                                                      HandClass::None,
                                                      195,
                                                      &PlayerRecord::handsLost,
                                                      {}},
                                           Settlement{"HeldCardsStayInTheirPlaces",
                                                      "AS KD TH 2C 7H  3S 4D 5S 6S 8H",
                                                      {0, 3},
                                                      "AS 4D 5S 2C 8H",
                                                      "AS 2C 4D 5S 8H",
                                                      HandClass::None,
                                                      195,
                                                      &PlayerRecord::handsLost,
                                                      {}}),
                         [](const ::testing::TestParamInfo<Settlement>& info) {
                             // Test names come from what, so each must be unique and made only of
                             // letters, digits and underscores, as gtest requires.
                             return std::string(info.param.what);
                         });

// A win is on show while the record is saved; "not a winner" only after the save.
TEST_F(PlayCycleTest, SettlementIsShownBeforeTheBookingAndTheSave)
{
    // The callback runs once after the replacements are on show and before the hand is booked or
    // saved. A win already shows Won and the paid 200 there, while a loss still shows HoldAndDraw
    // and 195; both keep the holds and the draw phase until the callback returns, and the loss
    // turns to NotAWinner only afterwards.
    struct Case
    {
        const char* what;
        const char* deal;
        std::vector<int> held;
        const char* shown; // the cards on show at the settlement, replacements included
        Prompt seenPrompt;
        std::int32_t seenCredits;
        Prompt finalPrompt;
    };
    const Case cases[] = {
        {"win",
         "2C 7H 7S 9D KC  3D 4D 5D 6D 8D",
         {0, 1, 2},
         "2C 7H 7S 6D 8D",
         Prompt::Won,
         200,
         Prompt::Won},
        {"loss",
         "AS 4D 7C 9H QS  3D 4S 5D 6D 8D",
         {0},
         "AS 4S 5D 6D 8D",
         Prompt::HoldAndDraw,
         195,
         Prompt::NotAWinner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case restarts from a fresh file and player, so the second case does not see the
        // first case's save; SCOPED_TRACE labels failures raised inside the callback too.
        startWith({account("Bob", 77), account("Alice", 200)}, "Alice");
        const PlayerRecord before = session.player();
        deal(c.deal);
        for (int p : c.held)
            cycle.toggleHold(p);
        // Counts the callback's runs, so a draw that skips or repeats it fails.
        int calls = 0;
        const players::SessionResult saved =
            cycle
                .draw([&] {
                    ++calls;
                    EXPECT_EQ(toNotation(cycle.cardsShown()), c.shown);
                    EXPECT_EQ(cycle.prompt(), c.seenPrompt);
                    EXPECT_EQ(cycle.shownCredits(), c.seenCredits);
                    EXPECT_EQ(cycle.phase(), Phase::WaitingForDraw);
                    EXPECT_TRUE(cycle.isHeld(0));
                    EXPECT_EQ(session.player().handsPlayed, before.handsPlayed) << "not booked yet";
                    EXPECT_EQ(onFile(93).handsPlayed, before.handsPlayed) << "not saved yet";
                })
                .value();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(saved.status.ok());
        EXPECT_EQ(cycle.prompt(), c.finalPrompt);
        EXPECT_EQ(onFile(93), session.player());
        EXPECT_EQ(onFile(93).handsPlayed, before.handsPlayed + 1);
    }
}

// A balance case: afterDeal is the start less the stake of 5 and afterDraw adds the pay, each held
// inside the 16-bit range.
struct Limit
{
    const char* what;
    std::int16_t startCredits;
    const char* deal; // played holding all five
    std::int32_t afterDeal;
    std::int32_t afterDraw;
};

void PrintTo(const Limit& c, std::ostream* os)
{
    *os << c.what;
}

class AtTheLimits : public PlayCycleTest, public ::testing::WithParamInterface<Limit>
{
};

// The shown credits and the record stop together at the record's 16-bit limits.
TEST_P(AtTheLimits, ShownCreditsAndRecordAgree)
{
    const Limit& l = GetParam();
    // A file with Alice alone, so her record sits at position 1.
    startWith({account("Alice", l.startCredits)}, "Alice");
    deal(l.deal);
    EXPECT_EQ(cycle.shownCredits(), l.afterDeal);
    EXPECT_EQ(session.player().credits, l.afterDeal);
    for (int p = 0; p < PlayCycle::kPositions; ++p)
        cycle.toggleHold(p);
    draw();
    EXPECT_EQ(cycle.shownCredits(), l.afterDraw);
    EXPECT_EQ(session.player().credits, l.afterDraw);
    EXPECT_EQ(onFile(1).credits, l.afterDraw);
}

// 3 less the stake gives -2, so a deal needs no minimum balance; -10 goes to -15 and a three of a
// kind pays 5 back to -10; -32765 less 5 would be -32770 and stops at -32768; a royal flush from
// 32762 would reach 35762 and stops at 32767.
INSTANTIATE_TEST_SUITE_P(
    Balances, AtTheLimits,
    ::testing::Values(
        Limit{"NoMinimumBalance", 3, "AS 4D 7C 9H QS  3D 4S 5D 6D 8D", -2, -2},
        Limit{"NegativeBalanceWins", -10, "2C 7H 7S 9D KC  3D 4D 5D 6D 8D", -15, -10},
        Limit{"BottomOfTheRange", -32765, "AS 4D 7C 9H QS  3D 4S 5D 6D 8D", -32768, -32768},
        Limit{"TopOfTheRange", 32767, "TS JS QS KS AS  3D 4D 5D 6D 8D", 32762, 32767}),
    [](const ::testing::TestParamInfo<Limit>& info) { return std::string(info.param.what); });

// The shown figure is moved by the stake and the payouts from its own count; only a reset
// takes the record's balance.
TEST_F(PlayCycleTest, ShownCreditsKeepTheirOwnCount)
{
    // Alice deals and pays her stake, then Carol takes over without a reset: Carol's record gains
    // the 5 of the three of a kind, 1000 to 1005, while the shown figure goes from 195 to 200 on
    // its own count until the reset takes 1005.
    startWith({account("Bob", 77), account("Alice", 200), account("Carol", 1000)}, "Alice");
    deal("2C 7H 7S 9D KC  3D 4D 5D 6D 8D");
    ASSERT_EQ(session.changePlayer("Carol").outcome, players::SessionOutcome::Loaded);
    cycle.toggleHold(0);
    cycle.toggleHold(1);
    cycle.toggleHold(2);
    draw();
    EXPECT_EQ(cycle.shownCredits(), 200);
    EXPECT_EQ(session.player().credits, 1005);
    cycle.resetShownCredits();
    EXPECT_EQ(cycle.shownCredits(), 1005);
}

// A change of player between the deal and the draw: the stake stays taken from the one
// who dealt, and the hand is paid and booked for the one who draws.
TEST_F(PlayCycleTest, HandIsBookedOnThePlayerWhoDraws)
{
    // Alice pays the stake here, 200 to 195.
    deal("2C 7H 7S 9D KC  3D 4D 5D 6D 8D");
    ASSERT_EQ(session.changePlayer("Bob").outcome, players::SessionOutcome::Loaded);
    cycle.resetShownCredits();
    ASSERT_EQ(cycle.shownCredits(), 77);
    for (int p : {0, 1, 2})
        cycle.toggleHold(p);
    draw();

    // Bob's 77 gains the pay of 5 with no stake taken, giving 82, and Alice's file record ends
    // with the stake taken but no hand played.
    EXPECT_EQ(cycle.shownCredits(), 82);
    EXPECT_EQ(onFile(1).credits, 82);
    EXPECT_EQ(onFile(1).threeOfAKinds, 1);
    EXPECT_EQ(onFile(93).credits, 195);
    EXPECT_EQ(onFile(93).handsPlayed, 0);
}

// A save that fails is answered; the hand stays booked in memory and the next save
// writes it.
TEST_F(PlayCycleTest, FailedSaveKeepsTheHandForTheNextSave)
{
    // An accounts path that is a folder makes the save fail while the real file is set aside. The
    // failed draw still ends the hand with Won shown and the three of a kind booked in memory.
    std::filesystem::rename(file(), dir / "away.dat");
    std::filesystem::create_directory(file());

    const players::SessionResult failed = play("2C 7H 7S 9D KC  3D 4D 5D 6D 8D", {0, 1, 2});
    EXPECT_EQ(failed.outcome, players::SessionOutcome::Failed);
    EXPECT_FALSE(failed.status.ok());
    EXPECT_EQ(cycle.phase(), Phase::WaitingForDeal);
    EXPECT_EQ(cycle.prompt(), Prompt::Won);
    EXPECT_EQ(session.player().handsPlayed, 1);
    EXPECT_EQ(session.player().threeOfAKinds, 1);

    std::filesystem::remove(file());
    std::filesystem::rename(dir / "away.dat", file());
    // With the file back, the next hand, a loss, saves both hands at once: two played, one three
    // of a kind, and 200 less two stakes plus one pay of 5 is 195.
    const players::SessionResult saved = play("AS 4D 7C 9H QS  3D 4S 5D 6D 8D", {0, 1, 2, 3, 4});
    EXPECT_TRUE(saved.status.ok());
    const PlayerRecord rec = onFile(93);
    EXPECT_EQ(rec.handsPlayed, 2);
    EXPECT_EQ(rec.threeOfAKinds, 1);
    EXPECT_EQ(rec.credits, 195);
}

TEST_F(PlayCycleTest, ManyHandsKeepTheBooksStraight)
{
    // A fixed seed makes the thousand hands the same on every run; the first ten of each shuffled
    // 52-card deck give ten distinct cards, and each position is held on a coin flip.
    std::mt19937 engine(20240611);
    std::uniform_int_distribution<int> coin(0, 1);
    // Cards are written rank then suit, with T for ten, in the notation the scripted random reads.
    std::vector<std::string> deck;
    for (char suit : std::string("SDCH"))
        for (char rank : std::string("A23456789TJQK"))
            deck.push_back(std::string{rank, suit});
    for (int n = 0; n < 1000; ++n) {
        std::shuffle(deck.begin(), deck.end(), engine);
        std::string ten;
        for (std::size_t i = 0; i < 10; ++i)
            ten += deck[i] + ' ';
        deal(ten);
        for (int p = 0; p < PlayCycle::kPositions; ++p)
            if (coin(engine))
                cycle.toggleHold(p);
        draw();
        // With no reset and no change of player, the shown count and the record take the same
        // stakes and pays with the same limits, so they must agree after every hand; ASSERT stops
        // at the first hand that differs.
        ASSERT_EQ(cycle.shownCredits(), session.player().credits) << "hand " << n;
    }
    const PlayerRecord rec = onFile(93);
    EXPECT_EQ(rec, session.player());
    EXPECT_EQ(rec.handsPlayed, 1000);
    EXPECT_TRUE(test_support::countersAgree(rec));
    // With this seed both wins and losses occur, so both sides of the booking are exercised.
    EXPECT_GT(rec.handsWon, 0);
    EXPECT_GT(rec.handsLost, 0);
    EXPECT_EQ(onFile(1).credits, 77) << "Bob's record is never touched";
}

} // namespace
