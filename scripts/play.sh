#!/usr/bin/env bash
# Builds the game alone in Release (no test libraries needed; the "release" preset in
# CMakePresets.json) and starts it. The accounts file, Players.dat, lives beside the
# program in build/release/table/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release
cmake --build --preset release
exec build/release/table/deuces-wild "$@"
