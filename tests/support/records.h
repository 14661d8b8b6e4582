#pragma once

#include "players/player_record.h"
#include "tests/support/file_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

namespace players {

// Lets failed comparisons show the record instead of its raw bytes.
void PrintTo(const PlayerRecord& rec, std::ostream* os);

} // namespace players

namespace test_records {

// Every hand played is won or lost, and every hand won is counted under its class.
// Spelled out field by field rather than through the store's own counter table, so that
// a table missing a class shows here.
::testing::AssertionResult countersAgree(const players::PlayerRecord& rec);

// The records one after another, as the accounts file holds them.
test_files::Bytes imagesOf(const std::vector<players::PlayerRecord>& records);
void writeAccounts(const std::filesystem::path& file,
                   const std::vector<players::PlayerRecord>& records);

// The record that starts at the given byte position, counted from 1 as the store counts
// (1, 93, 185 ...). A file too short for it fails the test and gives an empty record.
players::PlayerRecord recordAt(const std::filesystem::path& file, std::int32_t position);

} // namespace test_records
