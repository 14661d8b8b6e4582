// Replays the committed fuzzing corpus through the same checks as the fuzzer, so every
// interesting accounts file found so far stays a regression test.
#include "tests/fuzz/accounts_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Only regular files count, and they are sorted because directory_iterator gives no order of its
// own, so a failing file is reported at the same place on every run.
std::vector<std::filesystem::path> corpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(DW_FUZZ_CORPUS)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(AccountsCorpus, EveryFileKeepsTheStoreSound)
{
    const std::vector<std::filesystem::path> files = corpusFiles();
    // Twenty or more guards against a corpus folder that is missing or empty, where the loop below
    // would pass without checking anything.
    ASSERT_GE(files.size(), 20u) << "corpus missing from " << DW_FUZZ_CORPUS;

    // One scratch folder per process, shared by every file, which the check may fill and empty at
    // will; it is removed once, after the last file.
    const std::filesystem::path scratch =
        std::filesystem::path(::testing::TempDir()) / ("dw-corpus-" + std::to_string(::getpid()));
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        EXPECT_EQ(fuzzing::checkAccountsInput(input, scratch), "") << file.filename();
    }
    std::filesystem::remove_all(scratch);
}

} // namespace
