/*
 * Turns the two-letter card notation of test tables into cards::Card values and back. parseCards
 * splits the text on blanks and hands each word to card(), and parseHand and sortedHand build on
 * it. toNotation reverses the mapping through the same rank and suit strings, so both directions
 * stay in step.
 */
#include "tests/support/card_notation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace test_support {

namespace {

// A card's value is its index here plus one, so A is 1 and K is 13; its suit is its index in
// kSuits, so S is 0 and H is 3.
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "SDCH";

cards::Card card(std::string_view twoLetters)
{
    // A word of any length but two counts as unknown, so "10S" is refused rather than read as a
    // ten.
    const auto rank = twoLetters.size() == 2 ? kRanks.find(twoLetters[0]) : std::string_view::npos;
    const auto suit = twoLetters.size() == 2 ? kSuits.find(twoLetters[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        throw std::invalid_argument("bad card \"" + std::string(twoLetters) + "\"");
    // "TD" gives rank index 9 and suit index 1, hence the card {1, 10}.
    return {static_cast<std::int16_t>(suit), static_cast<std::int16_t>(rank + 1)};
}

} // namespace

std::vector<cards::Card> parseCards(std::string_view text)
{
    std::vector<cards::Card> parsed;
    std::size_t at = 0;
    // Blanks are skipped one at a time, so runs of them are harmless and text of blanks alone
    // gives an empty list.
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // find answers npos when no blank follows; min turns that into the end of the text, so the
        // last word ends there.
        const auto end = std::min(text.find(' ', at), text.size());
        parsed.push_back(card(text.substr(at, end - at)));
        at = end;
    }
    return parsed;
}

cards::Hand parseHand(std::string_view text)
{
    const auto parsed = parseCards(text);
    if (parsed.size() != 5)
        throw std::invalid_argument("a hand has five cards: \"" + std::string(text) + "\"");
    cards::Hand hand;
    std::copy(parsed.begin(), parsed.end(), hand.begin());
    return hand;
}

cards::Hand sortedHand(std::string_view text)
{
    cards::Hand hand = parseHand(text);
    cards::sortHand(hand);
    return hand;
}

std::string toNotation(const cards::Hand& hand)
{
    std::string text;
    for (const cards::Card& card : hand) {
        if (!text.empty())
            text += ' ';
        const bool known = cards::isCard(card);
        // A card that isCard rejects prints "?" in both places instead of indexing the strings
        // with an out-of-range value.
        text += known ? kRanks[card.value - 1] : '?';
        text += known ? kSuits[card.suit] : '?';
    }
    return text;
}

} // namespace test_support
