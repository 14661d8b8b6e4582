// libFuzzer entry: reading and searching an accounts file of any bytes by any name.
#include "tests/fuzz/accounts_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// Memory-backed when the machine has it: every write of the store is flushed to
// disk, and a real disk would cut the executions per second by orders of magnitude.
std::filesystem::path scratchFolder()
{
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec))
        base = std::filesystem::temp_directory_path();
    return base / ("dw-fuzz-" + std::to_string(::getpid()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path folder = scratchFolder();
    const std::string fault = fuzzing::checkAccountsInput({data, size}, folder);
    if (!fault.empty()) {
        std::fprintf(stderr, "accounts file fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
