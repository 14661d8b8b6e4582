/*
 * Runs one hand in two calls on the current PlayerSession. deal() moves the phase to
 * WaitingForDraw, the holds change only in that phase, and draw() settles, books and saves before
 * going back to WaitingForDeal. The shown figure and the record are each moved by the same stake
 * and payout through addCredits.
 */
#include "game/play_cycle.h"

#include "game/booking.h"
#include "game/credits.h"
#include "game/pay_table.h"

namespace game {

PlayCycle::PlayCycle(players::PlayerSession& session, runtime::RandomSource& random)
    : m_session(session), m_random(random), m_shownCredits(session.player().credits)
{
}

void PlayCycle::resetShownCredits()
{
    m_shownCredits = m_session.player().credits;
}

void PlayCycle::deal()
{
    if (m_phase != Phase::WaitingForDeal)
        return;
    m_won = cards::HandClass::None;

    // No minimum balance: the stake is taken at any balance.
    m_shownCredits = addCredits(m_shownCredits, -kStake);
    takeStake(m_session.player());

    // Ten cards from one shuffle, in places 1 to 10: the hand, then its replacements.
    std::array<cards::CardNumber, 11> deck{};
    std::array<cards::Card, 11> dealt{};
    // The shuffle fills places 1 to 10. Positions 0 to 4 take places 1 to 5 as the hand and places
    // 6 to 10 as their replacements, so position 2 shows place 3 and is replaced by place 8.
    cards::shuffle(10, deck, m_random);
    cards::numbersToCards(10, deck, dealt);
    for (std::size_t p = 0; p < kPositions; ++p) {
        m_shown[p] = dealt[p + 1];
        m_drawCards[p] = dealt[p + 6];
    }
    m_hand = m_shown;
    m_held = {};
    m_hasCards = true;
    m_prompt = Prompt::HoldAndDraw;
    m_phase = Phase::WaitingForDraw;
}

bool PlayCycle::toggleHold(int position)
{
    if (m_phase != Phase::WaitingForDraw)
        return false;
    bool& held = m_held.at(static_cast<std::size_t>(position));
    held = !held;
    return true;
}

void PlayCycle::setHeld(int position, bool held)
{
    // Clearing a hold goes through in any phase; setting one outside WaitingForDraw does nothing.
    // A position outside 0 to 4 makes at() throw.
    if (m_phase == Phase::WaitingForDraw || !held)
        m_held.at(static_cast<std::size_t>(position)) = held;
}

std::optional<players::SessionResult> PlayCycle::draw(const std::function<void()>& showSettlement)
{
    if (m_phase != Phase::WaitingForDraw)
        return std::nullopt;

    for (std::size_t p = 0; p < kPositions; ++p) {
        if (!m_held[p])
            m_shown[p] = m_drawCards[p];
    }
    m_hand = m_shown;
    // The class checks need a sorted hand, while m_shown keeps the order of the table.
    cards::sortHand(m_hand);

    const cards::HandClass handClass = cards::classifyHand(m_hand);
    if (handClass != cards::HandClass::None) {
        m_shownCredits = addCredits(m_shownCredits, payout(handClass));
        m_won = handClass;
        // Set before showSettlement so that the call already shows the win.
        m_prompt = Prompt::Won;
    }
    if (showSettlement)
        showSettlement();

    bookHand(m_session.player(), handClass, m_session.store().now());
    // A failed save leaves the hand booked in memory; the next save writes it.
    players::SessionResult saved = m_session.save();
    // Set only after the save, so while a losing hand is saved the prompt still reads HoldAndDraw.
    if (handClass == cards::HandClass::None)
        m_prompt = Prompt::NotAWinner;

    m_held = {};
    m_phase = Phase::WaitingForDeal;
    return saved;
}

} // namespace game
