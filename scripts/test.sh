#!/usr/bin/env bash
# Checks the layout of the code, builds everything (game, tests, benchmarks) with warnings
# as errors and runs every test. Then builds it all once more with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the unit and window tests again: a step outside an
# array or an overflow that leaves no visible trace in the plain build fails a test there.
# The build types, options and test settings are the presets in CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
# Every C++ file stays as .clang-format lays it out, so a diff shows only meaning. Git
# knows every file of the project, wherever it lies, and none of the build's.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "scripts/test.sh: not a git checkout (or no git): the layout check asks git for the C++ files" >&2
    exit 1
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
cmake --preset test
cmake --build --preset test
ctest --preset test -j "$(nproc)"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
