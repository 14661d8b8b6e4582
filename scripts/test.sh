#!/usr/bin/env bash
# Checks the layout of the code, builds everything (game, tests, benchmarks) with warnings
# as errors and runs every test. Then builds the game and its tests once more with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the unit and window tests
# again: a step outside an array or an overflow that leaves no visible trace in the plain
# build fails a test there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
# Every C++ file stays as .clang-format lays it out, so a diff shows only meaning.
find cards players game runtime table windows assets tests bench \( -name '*.cpp' -o -name '*.h' \) \
    -print0 | xargs -0 clang-format --dry-run --Werror
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDW_WARNINGS_AS_ERRORS=ON
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

# The first report ends the program with an error, so the test that caused it fails; a
# failed library check (an index past the end) aborts and shows where. The options are set
# for the build too: it runs instrumented programs (the card faces are drawn and every
# test program lists its tests). Leaks are reported as well: neither our code nor what Qt
# and fontconfig keep until exit gives any today.
export ASAN_OPTIONS=halt_on_error=1:handle_abort=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# No benchmarks, and the acceptance tests stay with the plain build: they drive the real
# game through a window manager with waits sized for it, and already take most of its run.
# -O1, as the sanitizers' authors advise: it builds faster than -O2 and optimizes fewer
# stray reads away, and the every-hand card test still runs in seconds.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DDW_SANITIZE=ON -DDW_BUILD_BENCH=OFF -DDW_WARNINGS_AS_ERRORS=ON
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" -LE acceptance
