#!/usr/bin/env bash
# Installs the Debian packages that building and playing the game need; with --test,
# those that building and running the tests need too.
# Runs apt-get only when something is missing, so a second run costs nothing.
set -euo pipefail

# What building and playing the game needs.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
    gnome-cards-data fonts-liberation fonts-ebgaramond fonts-urw-base35 zlib1g-dev
    python3-fonttools
)
# The tests and benchmarks, and the virtual desktop the acceptance tests play on.
if [[ "${1:-}" == "--test" ]]; then
    packages+=(libgtest-dev libbenchmark-dev clang-format)
    packages+=(xvfb xdotool openbox x11-utils imagemagick strace util-linux python3)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
