#pragma once

#include "players/player_record.h"
#include "tests/support/file_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace players {

// Lets failed comparisons show the record instead of its raw bytes.
void PrintTo(const PlayerRecord& rec, std::ostream* os);

} // namespace players

namespace test_support {

// The 30 bytes a record holds for a name that fits it: the name, then blanks. Spelled
// out here rather than through the record's own code, so that a wrong width there
// fails the tests. A name longer than 30 bytes fails the test that asks.
std::string nameField(std::string_view name);

// A player with a name, a creation date and a balance, and no hand played yet.
players::PlayerRecord account(std::string_view name, std::int16_t credits);

// A player with some history: every counter and date holds a value of its own, so that
// one that moves by mistake shows, and the counters are in step (see countersAgree).
players::PlayerRecord withHistory(std::string_view name, std::int16_t credits);

// Every hand played is won or lost, and every hand won is counted under its class.
// Spelled out field by field rather than through the store's own counter table, so that
// a table missing a class shows here.
::testing::AssertionResult countersAgree(const players::PlayerRecord& rec);

// The records one after another, as the accounts file holds them.
test_support::Bytes imagesOf(const std::vector<players::PlayerRecord>& records);
void writeAccounts(const std::filesystem::path& file,
                   const std::vector<players::PlayerRecord>& records);

// The record that starts at the given byte position, counted from 1 as the store counts
// (1, 93, 185 ...). A file too short for it fails the test and gives an empty record.
players::PlayerRecord recordAt(const std::filesystem::path& file, std::int32_t position);

} // namespace test_support
