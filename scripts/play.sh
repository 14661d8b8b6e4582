#!/usr/bin/env bash
# Builds the game alone in Release (no test libraries needed) and starts it. The accounts file, Players.dat, lives
# beside the program in build/release/table/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDW_BUILD_TESTS=OFF -DDW_BUILD_BENCH=OFF
cmake --build build/release --target deuces-wild
exec build/release/table/deuces-wild "$@"
