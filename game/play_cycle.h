#pragma once

#include "cards/card.h"
#include "cards/hand_classes.h"
#include "players/player_session.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace runtime {
class RandomSource;
}

namespace game {

// One hand of video poker in two steps. The deal takes the stake and deals ten distinct
// cards: five to play and, for each of the five positions, the one card that replaces
// it at the draw unless it is held. The draw replaces the cards not held, settles the
// hand from the pay table, books it on whoever is the current player then and saves
// that player. What the table should show is read back as plain values; the caller
// turns them into pictures.
class PlayCycle
{
public:
    enum class Phase {
        WaitingForDeal, // also before the first deal
        WaitingForDraw, // five cards are dealt and may be held
    };

    // The prompt on the line above the cards.
    enum class Prompt {
        PressDeal,   // before the first deal
        HoldAndDraw, // from a deal to the settlement of its hand
        Won,         // the hand won; wonClass() says with what
        NotAWinner,  // the hand won nothing
    };

    static constexpr int kPositions = 5;

    PlayCycle(players::PlayerSession& session, runtime::RandomSource& random);

    Phase phase() const noexcept { return m_phase; }
    Prompt prompt() const noexcept { return m_prompt; }

    // Whether there are cards to show: from the first deal on.
    bool hasCards() const noexcept { return m_hasCards; }
    // The card shown at each position: the dealt one, or its replacement after the draw.
    const cards::Hand& cardsShown() const noexcept { return m_shown; }
    // The hand as it is played: the cards shown, put in order by value at the draw.
    const cards::Hand& hand() const noexcept { return m_hand; }
    // The replacement of each position, fixed at the deal.
    const cards::Hand& drawCards() const noexcept { return m_drawCards; }
    bool isHeld(int position) const { return m_held.at(static_cast<std::size_t>(position)); }

    // The class the settled hand won with, whose row the pay charts mark; None before
    // a hand is settled, for a hand that won nothing and from the next deal on.
    cards::HandClass wonClass() const noexcept { return m_won; }

    // The credits figure the table shows. It keeps its own count: set from the current
    // player's record only by resetShownCredits(), and moved by the stake and the
    // payouts, within the record's limits.
    std::int32_t shownCredits() const noexcept { return m_shownCredits; }
    // At start-up and whenever another record becomes the current player's.
    void resetShownCredits();

    // Takes the stake from the shown figure and from the record (nothing is saved), and
    // deals. Does nothing while a hand waits for its draw.
    void deal();

    // While the hand waits for its draw: toggles the hold of the position and answers
    // true; otherwise changes nothing and answers false.
    bool toggleHold(int position);
    // Sets the hold of the position while the hand waits for its draw. Clearing a hold
    // is always allowed, and setting the state the position already has changes nothing.
    void setHeld(int position, bool held);

    // Replaces the cards not held, settles the hand, books it on the current player and
    // saves the record, then clears the holds and waits for the next deal. Answers the
    // save's result; does nothing and answers nothing when no hand waits for its draw.
    //
    // The table announces the two outcomes in different orders: a win is on show
    // (its payout added, its line and chart row shown) while the record is saved, but
    // "not a winner" only once the save is over and any failure of it has been reported.
    // So the draw calls showSettlement after the cards are replaced and a win is paid,
    // before the booking and the save, for the caller to show the table as it is then;
    // the rest the caller shows when the draw returns.
    std::optional<players::SessionResult> draw(const std::function<void()>& showSettlement);

private:
    players::PlayerSession& m_session;
    runtime::RandomSource& m_random;

    Phase m_phase = Phase::WaitingForDeal;
    Prompt m_prompt = Prompt::PressDeal;
    bool m_hasCards = false;
    cards::Hand m_shown{};
    cards::Hand m_hand{};
    cards::Hand m_drawCards{};
    std::array<bool, kPositions> m_held{};
    cards::HandClass m_won = cards::HandClass::None;
    std::int32_t m_shownCredits = 0;
};

} // namespace game
