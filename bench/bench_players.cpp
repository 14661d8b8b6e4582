// The accounts file at a size no real installation reaches: a search for a name that
// is not on file has to look at every record, and is measured against simply reading
// the same file into memory, in the same run.
#include "game/credits.h"
#include "players/player_store.h"
#include "runtime/files.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kRecords = 100'000;

double fixedClock()
{
    return 45500.5;
}

class AccountsFile
{
public:
    AccountsFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dw-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_folder = pattern;

        players::PlayerStore store(m_folder, fixedClock);
        std::vector<std::byte> bytes;
        bytes.reserve(kRecords * players::kRecordSize);
        for (int k = 0; k < kRecords; ++k) {
            players::PlayerRecord rec;
            rec = store.makeRecord("Player " + std::to_string(k), game::kStartCredits);
            rec.handsPlayed = static_cast<std::int16_t>(k % 30000);
            rec.handsLost = rec.handsPlayed;
            const players::RecordImage image = players::toImage(rec);
            bytes.insert(bytes.end(), image.begin(), image.end());
        }
        std::FILE* file = std::fopen(path().c_str(), "wb");
        const bool written =
            file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (!file || std::fclose(file) != 0 || !written)
            throw std::runtime_error("cannot write the accounts file");
    }
    AccountsFile(const AccountsFile&) = delete;
    AccountsFile& operator=(const AccountsFile&) = delete;
    ~AccountsFile()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path path() const { return m_folder / "Players.dat"; }
    std::int64_t size() const { return kRecords * static_cast<std::int64_t>(players::kRecordSize); }

private:
    std::filesystem::path m_folder;
};

const AccountsFile& accounts()
{
    static const AccountsFile file;
    return file;
}

void BM_FindPlayerNotOnFile(benchmark::State& state)
{
    players::PlayerStore store(accounts().folder(), fixedClock);
    players::PlayerRecord rec;
    for (auto _ : state) {
        const players::FindResult result = store.findPlayer("  Nobody By This Name ", rec);
        if (result.found || !result.status.ok() ||
            result.position != 1 + kRecords * static_cast<std::int32_t>(players::kRecordSize))
            state.SkipWithError("the search did not miss as it should");
        benchmark::DoNotOptimize(result.position);
    }
    state.SetBytesProcessed(state.iterations() * accounts().size());
}
BENCHMARK(BM_FindPlayerNotOnFile)->Unit(benchmark::kMillisecond);

// The floor the search is held to: the same file read whole with nothing but the
// system calls, into a buffer allocated once and never cleared, so that only the
// kernel's copy out of the page cache is timed. One byte more than the file lets the
// last read see its end.
void BM_ReadWholeFile(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(accounts().size());
    const auto bytes = std::make_unique_for_overwrite<std::byte[]>(size + 1);
    for (auto _ : state) {
        const int fd = ::open(accounts().path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("open failed");
            break;
        }
        std::size_t used = 0;
        ssize_t n;
        while ((n = ::read(fd, bytes.get() + used, size + 1 - used)) > 0)
            used += static_cast<std::size_t>(n);
        ::close(fd);
        if (n < 0 || used != size)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(bytes.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * accounts().size());
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

// One record saved in place, as after every hand: one write and the flush to disk.
void BM_SavePlayer(benchmark::State& state)
{
    players::PlayerStore store(accounts().folder(), fixedClock);
    players::PlayerRecord rec;
    const players::FindResult found = store.findPlayer("Player 50000", rec);
    if (!found.found) {
        state.SkipWithError("player not found");
        return;
    }
    const std::int32_t position = found.position;
    for (auto _ : state) {
        ++rec.handsPlayed;
        ++rec.handsLost;
        if (!store.savePlayer(rec, position).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SavePlayer)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
