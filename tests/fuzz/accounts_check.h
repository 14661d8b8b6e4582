#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace fuzzing {

// Runs one input through the player store: the input names a player and carries the
// bytes of an accounts file, and the store must read, search and write that file
// without losing a byte it was not asked to change. A name the file cannot hold must
// be refused at start-up with the file untouched.
//
// Layout of an input: byte 0 holds flags, bytes 1 and 2 the length of the name
// (little-endian, taken modulo 2048), then the name as typed (UTF-8, possibly
// broken), and everything after it is the accounts file.
//   flag 0x01: after a miss, create the player and look it up again
//   flag 0x02: an empty file part means no file at all
//   flag 0x04: after a hit, book a hand (class = flags >> 4) and save it in place
//
// Answers the empty text when every property holds, else what broke. The folder is
// scratch space that the check may fill and empty at will.
std::string checkAccountsInput(std::span<const std::uint8_t> input,
                               const std::filesystem::path& scratchFolder);

} // namespace fuzzing
