#include "cards/hand_classes.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace cards {

namespace {

// Naturals are moved to the front of the copy; the slots behind them are not
// cleared and keep the copy's last cards, so nothing may read past `last` afterwards.
struct Compaction
{
    int deuces;
    int last; // position of the last natural, -1 when there is none
};

Compaction compactDeuces(Hand& copy)
{
    // Two hands in three hold no deuce; then every card would be copied onto itself.
    bool anyDeuce = false;
    for (const Card& card : copy) {
        anyDeuce = anyDeuce || card.value == kDeuce;
    }
    if (!anyDeuce) {
        return {0, 4};
    }
    int deuces = 0;
    int last = -1;
    for (int i = 0; i < 5; ++i) {
        if (copy[i].value == kDeuce) {
            ++deuces;
        } else {
            ++last;
            copy[last] = copy[i];
        }
    }
    return {deuces, last};
}

// Positions from..to all hold one value.
bool sameValue(const Hand& copy, int from, int to)
{
    for (int i = from + 1; i <= to; ++i) {
        if (copy[i].value != copy[from].value) {
            return false;
        }
    }
    return true;
}

bool isTenToKingWithAce(const Hand& copy)
{
    return copy[0].value == 1 && copy[1].value == 10 && copy[2].value == 11 &&
           copy[3].value == 12 && copy[4].value == 13;
}

} // namespace

bool isRoyalFlush(const Hand& hand)
{
    const Hand copy = hand;
    if (!isTenToKingWithAce(copy)) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (copy[i].suit != copy[i + 1].suit) {
            return false;
        }
    }
    return true;
}

bool isFourDeuces(const Hand& hand)
{
    const Hand copy = hand;
    int deuces = 0;
    for (const Card& card : copy) {
        if (card.value == kDeuce) {
            ++deuces;
        }
    }
    return deuces == 4;
}

bool isDeucesRoyal(const Hand& hand)
{
    const Hand copy = hand;
    if (!isStraightFlush(copy)) {
        return false;
    }
    if (copy[0].value == 1) {
        for (int i = 1; i < 5; ++i) {
            if (copy[i].value > 9) {
                return true;
            }
        }
    }
    // Every natural of a straight flush lies in one run; when the lowest is 10 or more,
    // the run can only be the one that ends with the Ace.
    Hand naturals{};
    int last = -1;
    for (int i = 0; i < 5; ++i) {
        if (copy[i].value != kDeuce) {
            ++last;
            naturals[last] = copy[i];
        }
    }
    return naturals[0].value > 9;
}

bool isFiveOfAKind(const Hand& hand)
{
    Hand copy = hand;
    const int deuces = compactDeuces(copy).deuces;
    switch (deuces) {
    case 1:
        return sameValue(copy, 0, 3);
    case 2:
        return sameValue(copy, 0, 2);
    case 3:
        return sameValue(copy, 0, 1);
    default:
        // No deuce is no wild card at all; four deuces were taken by the class above.
        return false;
    }
}

bool isStraightFlush(const Hand& hand)
{
    const Hand copy = hand;
    // Both are asked, always in this order.
    const bool straight = isStraight(copy);
    const bool flush = isFlush(copy);
    return straight && flush;
}

bool isFourOfAKind(const Hand& hand)
{
    Hand copy = hand;
    // Before compaction a deuce counts by its own value, so four deuces side by side
    // are four of a kind here.
    for (int i = 0; i <= 1; ++i) {
        if (sameValue(copy, i, i + 3)) {
            return true;
        }
    }
    const int deuces = compactDeuces(copy).deuces;
    switch (deuces) {
    case 1:
        return sameValue(copy, 0, 2) || sameValue(copy, 1, 3);
    case 2:
        return sameValue(copy, 0, 1) || sameValue(copy, 1, 2);
    case 3:
        return true;
    default:
        return false;
    }
}

bool isFullHouse(const Hand& hand)
{
    Hand copy = hand;
    sortHand(copy);

    // In a sorted hand every run of three equal values covers position 2, so the value
    // there is the trips' value whenever trips exist.
    bool trips = false;
    std::int16_t tripsValue = 0;
    for (int i = 0; i <= 2; ++i) {
        tripsValue = copy[i].value;
        if (copy[i + 1].value == tripsValue && copy[i + 2].value == tripsValue) {
            trips = true;
        }
    }
    if (trips) {
        // Deuces count by their own value here: natural trips with a pair of deuces, or
        // three deuces with a natural pair, fill the house.
        for (int i = 0; i <= 3; ++i) {
            if (copy[i].value == copy[i + 1].value && copy[i].value != tripsValue) {
                return true;
            }
        }
    }

    const int deuces = compactDeuces(copy).deuces;
    return deuces == 1 && sameValue(copy, 0, 1) && sameValue(copy, 2, 3);
}

bool isFlush(const Hand& hand)
{
    Hand copy = hand;
    bool provisional = true;
    for (int i = 0; i < 4; ++i) {
        if (copy[i].suit != copy[i + 1].suit) {
            provisional = false;
            break;
        }
    }
    const auto [deuces, last] = compactDeuces(copy);
    if (deuces == 0) {
        return provisional;
    }
    // The deuces' own suits do not count.
    for (int i = 0; i < last; ++i) {
        if (copy[i].suit != copy[i + 1].suit) {
            return false;
        }
    }
    return true;
}

bool isStraight(const Hand& hand)
{
    Hand copy = hand;
    bool provisional = true;

    // The Ace sorts first, so the run below cannot see 10 to Ace.
    if (isTenToKingWithAce(copy)) {
        return true;
    }
    for (int k = 0; k < 4; ++k) {
        if (copy[k + 1].value != copy[k].value + 1) {
            provisional = false;
        }
    }

    const auto [deuces, last] = compactDeuces(copy);

    // Without a deuce the run check above is the answer: moving the Ace and laying out
    // the run below serve only the deuces. Answering here saves most of the work on
    // two hands in three.
    if (deuces == 0) {
        return provisional;
    }

    // An Ace next to a high natural counts high: it moves behind the other naturals as
    // value 14.
    if (last >= 0 && copy[0].value == 1 && copy[last].value > 9) {
        const Card ace = copy[0];
        // A fixed trip count keeps the compiler from turning this shift into a
        // library call.
        for (int k = 0; k < 4; ++k) {
            if (k < last) {
                copy[k] = copy[k + 1];
            }
        }
        copy[last] = ace;
        copy[last].value = 14;
    }

    // The run is five consecutive values. A low natural starts it; from 9 up it ends at
    // the highest natural instead, so it never runs past the Ace.
    const int highest = last >= 0 ? copy[last].value : copy[0].value;
    const int runStart = copy[0].value < 9 ? copy[0].value : highest - 4;

    // Walk the run: each natural must turn up in order, and the deuces must fill exactly
    // the values that no natural holds.
    int missing = 0;
    int p = 0;
    for (int k = 0; k < 5; ++k) {
        if (p <= last && copy[p].value == runStart + k) {
            ++p;
        } else {
            ++missing;
        }
    }
    if (missing == deuces) {
        return true;
    }
    return provisional;
}

bool isThreeOfAKind(const Hand& hand)
{
    Hand copy = hand;
    for (int i = 0; i <= 2; ++i) {
        if (sameValue(copy, i, i + 2)) {
            return true;
        }
    }
    const int deuces = compactDeuces(copy).deuces;
    switch (deuces) {
    case 1:
        for (int k = 0; k <= 2; ++k) {
            if (sameValue(copy, k, k + 1)) {
                return true;
            }
        }
        return false;
    case 2:
        return true;
    default:
        // Three or four deuces side by side were taken above.
        return false;
    }
}

HandClass classifyHand(const Hand& hand)
{
    // Every test is asked for every hand, in ranking order, as the settlement asks them;
    // the first that answers yes decides.
    const bool answers[] = {
        isRoyalFlush(hand),    isFourDeuces(hand),   isDeucesRoyal(hand), isFiveOfAKind(hand),
        isStraightFlush(hand), isFourOfAKind(hand),  isFullHouse(hand),   isFlush(hand),
        isStraight(hand),      isThreeOfAKind(hand),
    };
    static_assert(std::size(answers) == kPayingClasses, "one test for each paying class");
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        if (answers[i]) {
            return static_cast<HandClass>(i + 1);
        }
    }
    return HandClass::None;
}

} // namespace cards
