/*
 * Builds and inspects player records for tests. It holds a printer for failed comparisons,
 * fixed-width name fields, sample accounts and histories, a check that the hand counters agree,
 * and conversion between records and the bytes of an accounts file. withHistory builds on account,
 * which builds on nameField. writeAccounts lays records end to end through imagesOf, and recordAt
 * reads one back from a byte position counted from 1.
 */
#include "tests/support/records.h"

#include <cstddef>
#include <span>

namespace players {

// Prints the fields in a fixed order: name, date, balance, hand totals, the ten class counters,
// then the three last dates.
void PrintTo(const PlayerRecord& rec, std::ostream* os)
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

namespace test_support {

std::string nameField(std::string_view name)
{
    constexpr std::size_t kWidth = 30;
    if (name.size() > kWidth) {
        ADD_FAILURE() << '"' << name << "\" does not fit a record's name";
        // Cut to the width, so the caller still gets a 30-byte field after the failure is
        // recorded.
        return std::string(name.substr(0, kWidth));
    }
    // "Bob" has 3 bytes and gets 27 blanks, 30 in all; a name of exactly 30 bytes gets none.
    return std::string(name) + std::string(kWidth - name.size(), ' ');
}

players::PlayerRecord account(std::string_view name, std::int16_t credits)
{
    players::PlayerRecord rec;
    rec.playerName = nameField(name);
    rec.dateCreated = 44000.5;
    rec.credits = credits;
    return rec;
}

players::PlayerRecord withHistory(std::string_view name, std::int16_t credits)
{
    players::PlayerRecord rec = account(name, credits);
    // The ten class counters sum to 55, which matches handsWon, and 55 plus 45 gives handsPlayed,
    // so countersAgree passes on this record.
    rec.royalFlushes = 1;
    rec.fourDeuces = 2;
    rec.deucesRoyals = 3;
    rec.fiveOfAKinds = 4;
    rec.straightFlushes = 5;
    rec.fourOfAKinds = 6;
    rec.fullHouses = 7;
    rec.flushes = 8;
    rec.straights = 9;
    rec.threeOfAKinds = 10;
    rec.handsWon = 55;
    rec.handsLost = 45;
    rec.handsPlayed = 100;
    rec.lastRoyalFlush = 45001.25;
    rec.lastDeucesRoyal = 45002.25;
    rec.lastFourDeuces = 45003.25;
    return rec;
}

::testing::AssertionResult countersAgree(const players::PlayerRecord& r)
{
    const int classes = r.royalFlushes + r.fourDeuces + r.deucesRoyals + r.fiveOfAKinds +
                        r.straightFlushes + r.fourOfAKinds + r.fullHouses + r.flushes +
                        r.straights + r.threeOfAKinds;
    // Checked before the class sum, so a record wrong on both counts reports the played total.
    if (r.handsPlayed != r.handsWon + r.handsLost)
        return ::testing::AssertionFailure() << "played " << r.handsPlayed << " but won "
                                             << r.handsWon << " and lost " << r.handsLost;
    if (r.handsWon != classes)
        return ::testing::AssertionFailure()
               << "won " << r.handsWon << " but the classes count " << classes;
    return ::testing::AssertionSuccess();
}

test_support::Bytes imagesOf(const std::vector<players::PlayerRecord>& records)
{
    test_support::Bytes bytes;
    for (const players::PlayerRecord& rec : records) {
        const players::RecordImage image = players::toImage(rec);
        // Images are appended in order, so the record at index n starts at byte n times
        // kRecordSize.
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return bytes;
}

void writeAccounts(const std::filesystem::path& file,
                   const std::vector<players::PlayerRecord>& records)
{
    test_support::writeBytes(file, imagesOf(records));
}

players::PlayerRecord recordAt(const std::filesystem::path& file, std::int32_t position)
{
    const test_support::Bytes bytes = test_support::readBytes(file);
    // Position 1 maps to offset 0, and position 93 maps to offset 92.
    const auto at = static_cast<std::size_t>(position - 1);
    // The position test comes first, so the wrapped offset of a position below 1 is never used in
    // the size test.
    if (position < 1 || at + players::kRecordSize > bytes.size()) {
        ADD_FAILURE() << "no record at byte position " << position << " of " << file;
        // A default record is returned so the caller can go on after the failure.
        return {};
    }
    return players::fromImage(
        std::span<const std::byte, players::kRecordSize>(bytes.data() + at, players::kRecordSize));
}

} // namespace test_support
