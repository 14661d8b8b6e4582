#include "tests/support/records.h"

#include <span>

namespace players {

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

namespace test_records {

::testing::AssertionResult countersAgree(const players::PlayerRecord& r)
{
    const int classes = r.royalFlushes + r.fourDeuces + r.deucesRoyals + r.fiveOfAKinds +
                        r.straightFlushes + r.fourOfAKinds + r.fullHouses + r.flushes +
                        r.straights + r.threeOfAKinds;
    if (r.handsPlayed != r.handsWon + r.handsLost)
        return ::testing::AssertionFailure() << "played " << r.handsPlayed << " but won "
                                             << r.handsWon << " and lost " << r.handsLost;
    if (r.handsWon != classes)
        return ::testing::AssertionFailure()
               << "won " << r.handsWon << " but the classes count " << classes;
    return ::testing::AssertionSuccess();
}

test_files::Bytes imagesOf(const std::vector<players::PlayerRecord>& records)
{
    test_files::Bytes bytes;
    for (const players::PlayerRecord& rec : records) {
        const players::RecordImage image = players::toImage(rec);
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return bytes;
}

void writeAccounts(const std::filesystem::path& file,
                   const std::vector<players::PlayerRecord>& records)
{
    test_files::writeBytes(file, imagesOf(records));
}

players::PlayerRecord recordAt(const std::filesystem::path& file, std::int32_t position)
{
    const test_files::Bytes bytes = test_files::readBytes(file);
    const auto at = static_cast<std::size_t>(position - 1);
    if (position < 1 || at + players::kRecordSize > bytes.size()) {
        ADD_FAILURE() << "no record at byte position " << position << " of " << file;
        return {};
    }
    return players::fromImage(
        std::span<const std::byte, players::kRecordSize>(bytes.data() + at, players::kRecordSize));
}

} // namespace test_records
