/*
 * Helpers for player record tests: PrintTo prints each field of a PlayerRec so a failed comparison
 * shows the record, hex turns spaced hex text into Bytes, concat joins byte pieces in order, and
 * bitsOf gives the 64-bit pattern of a double.
 */
#pragma once

#include "players/player_rec.h"

#include "file_helpers.h"

#include <bit>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace players {

// Lets failed comparisons show the record instead of its raw bytes.
inline void PrintTo(const PlayerRec& rec, std::ostream* os)
{
    *os << "{\"" << rec.playerName << "\" created " << rec.dateCreated << " credits " << rec.credits
        << " lost " << rec.handsLost << " played " << rec.handsPlayed << " won " << rec.handsWon
        << " classes " << rec.royalFlushes << ',' << rec.fourDeuces << ',' << rec.deucesRoyals
        << ',' << rec.fiveOfAKinds << ',' << rec.straightFlushes << ',' << rec.fourOfAKinds << ','
        << rec.fullHouses << ',' << rec.flushes << ',' << rec.straights << ',' << rec.threeOfAKinds
        << " last " << rec.lastRoyalFlush << ',' << rec.lastDeucesRoyal << ',' << rec.lastFourDeuces
        << '}';
}

} // namespace players

namespace test_files {

// "85 ff 00" -> bytes; blanks between the pairs are for the reader.
inline Bytes hex(std::string_view text)
{
    Bytes out;
    // Holds the first digit of a pair, or -1 while none waits; "8 5" keeps 8, then pushes 8*16+5 =
    // 133.
    int high = -1;
    for (const char c : text) {
        if (c == ' ')
            continue;
        // Tabs, newlines and other non-hex characters throw; the cast keeps negative chars away
        // from isxdigit.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("not hex");
        // Letters of either case map to 10..15 through tolower.
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<std::byte>(high * 16 + digit));
            high = -1;
        }
    }
    // A digit still waiting means an odd count, as in "8 5 f".
    if (high >= 0)
        throw std::invalid_argument("odd hex");
    return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline std::uint64_t bitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

} // namespace test_files
