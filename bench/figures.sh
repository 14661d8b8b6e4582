#!/usr/bin/env bash
# Measures the game on this machine, side by side with a Qt Widgets program that only
# shows one name prompt (minimal_prompt):
#   - start-up: process start to the name prompt on screen (median of several runs);
#   - peak memory (VmHWM) of the game after 100 hands, and of the minimal program
#     with its prompt on screen;
#   - hands per second, dealt and drawn with the Space key in the real window, beside the
#     rate at which the same keys go into the minimal program's prompt: the desktop's
#     own limit, measured in the same run;
#   - CPU time per hand, the game's own (user and system), which stays steady on a
#     shared machine where the rates above follow the load, beside the minimal
#     program's for the same keys.
# Not part of the test command. Usage: bench/figures.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/figures}

if [[ -z "${DISPLAY:-}" ]]; then
    scripts/deps.sh --test
    cmake --preset figures -B "$build" >/dev/null
    cmake --build "$build" --target deuces-wild minimal_prompt
    exec python3 tests/acceptance/own_display.py "$0" "$@"
fi

game_bin=$build/table/deuces-wild
minimal_bin=$build/bench/minimal_prompt
runs=${RUNS:-9}
hands=${HANDS:-500}
work=$(mktemp -d)
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
pid=
cleanup()
{
    [[ -n $pid ]] && kill -9 "$pid" 2>/dev/null
    kill "$wm" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do :; done

now() { date +%s.%N; }

# Polls without pausing, so the moment is caught within one xdotool call (a few ms);
# gives up after a minute.
poll_until()
{
    local end=$((SECONDS + 60))
    until "$@"; do
        if ((SECONDS > end)); then
            echo "gave up waiting for: $*" >&2
            exit 1
        fi
    done
}

title_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
title_gone() { ! title_shown "$1"; }
wait_title() { poll_until title_shown "$1"; }
wait_gone() { poll_until title_gone "$1"; }
hands_are() { [[ "$(hands_on_file)" == "$1" ]]; }

hands_on_file()
{
    od -An -t d2 -j 44 -N 2 "$folder/Players.dat" 2>/dev/null | tr -d ' ' || true
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# CPU time (user + system) a process has used, in clock ticks: fields 14 and 15 of its
# stat line, counted after the name in brackets, which may hold blanks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
ticks_per_second=$(getconf CLK_TCK)

# The keys that deal and draw the given number of hands. Qt would take Space released
# and pressed again at once for a held, repeating key; Ctrl between the presses keeps
# each one a press of its own.
hand_keys() { printf 'space ctrl %.0s' $(seq $((2 * $1))); }

# A fresh program folder with a copy of the program; sets folder and program.
prepare()
{
    folder=$work/run$RANDOM$RANDOM
    mkdir -p "$folder"
    cp "$1" "$folder/"
    program=$folder/$(basename "$1")
}

launch()
{
    "$program" >/dev/null 2>&1 &
    pid=$!
}

stop()
{
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    wait_gone "Enter Your Name"
}

startup_seconds()
{
    local t0 t1
    prepare "$1"
    t0=$(now)
    launch
    wait_title "Enter Your Name"
    t1=$(now)
    stop
    calc "$t1 - $t0"
}

median()
{
    sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

type_name()
{
    xdotool search --onlyvisible --name '^Enter Your Name$' windowactivate --sync
    xdotool key ctrl+a BackSpace
    xdotool type "Bench Player"
    xdotool key Return
}

# Alternate the two programs so that both see the same machine.
: >"$work/game.txt"
: >"$work/minimal.txt"
startup_seconds "$game_bin" >/dev/null # warm the file cache for both
startup_seconds "$minimal_bin" >/dev/null
for ((i = 0; i < runs; i++)); do
    echo "$(startup_seconds "$game_bin")" >>"$work/game.txt"
    echo "$(startup_seconds "$minimal_bin")" >>"$work/minimal.txt"
done
game_start=$(median <"$work/game.txt")
minimal_start=$(median <"$work/minimal.txt")

# Memory of the minimal program with its prompt on screen.
prepare "$minimal_bin"
launch
wait_title "Enter Your Name"
minimal_kb=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
# The keys of as many hands into its prompt: how fast the desktop hands them over, and
# what a program that does nothing with them spends. Its CPU time is read once it has
# stopped growing, since the last keys may still be queued when xdotool returns.
xdotool search --onlyvisible --name '^Enter Your Name$' windowactivate --sync
c0=$(cpu_ticks "$pid")
t0=$(now)
xdotool key --delay 0 $(hand_keys "$hands")
t1=$(now)
c1=$(cpu_ticks "$pid")
while sleep 0.2 && [[ $(cpu_ticks "$pid") != "$c1" ]]; do c1=$(cpu_ticks "$pid"); done
minimal_hands_per_second=$(calc "$hands / ($t1 - $t0)")
minimal_cpu_ms=$(calc "($c1 - $c0) * 1000 / $ticks_per_second / $hands")
stop

# The game after 100 hands, then the time for many more.
prepare "$game_bin"
launch
wait_title "Enter Your Name"
type_name
wait_title "Quorvane Deuces Wid Video Poker"
xdotool search --onlyvisible --name '^Quorvane Deuces Wid Video Poker$' windowactivate --sync
xdotool key --delay 1 $(hand_keys 100)
poll_until hands_are 100
game_kb=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")

c0=$(cpu_ticks "$pid")
t0=$(now)
xdotool key --delay 0 $(hand_keys "$hands")
poll_until hands_are $((100 + hands))
t1=$(now)
c1=$(cpu_ticks "$pid")
stop
game_cpu_ms=$(calc "($c1 - $c0) * 1000 / $ticks_per_second / $hands")

hands_per_second=$(calc "$hands / ($t1 - $t0)")
start_ratio=$(calc "$game_start / $minimal_start")
memory_limit_mb=$(calc "($minimal_kb * 1.3 + 10240) / 1024")

printf '%-44s %10s %10s %8s\n' "" game minimal ratio
printf '%-44s %8.0fms %8.0fms %8.2f  (target <= 1.30)\n' \
    "start-up to the name prompt (median of $runs)" \
    "$(calc "$game_start * 1000")" "$(calc "$minimal_start * 1000")" "$start_ratio"
printf '%-44s %8.1fMB %8.1fMB %8.2f  (target <= 1.3 x minimal + 10 MB = %.1f MB)\n' \
    "peak memory (VmHWM), game after 100 hands" \
    "$(calc "$game_kb / 1024")" "$(calc "$minimal_kb / 1024")" \
    "$(calc "$game_kb / $minimal_kb")" "$memory_limit_mb"
printf '%-44s %10.0f %10.0f %8.2f  (minimal: the same keys into its prompt)\n' \
    "hands per second, Space in the real window" \
    "$hands_per_second" "$minimal_hands_per_second" \
    "$(calc "$hands_per_second / $minimal_hands_per_second")"
printf '%-44s %8.2fms %8.2fms %8.2f  (user + system, over %d hands)\n' \
    "CPU time per hand, the program's own" "$game_cpu_ms" "$minimal_cpu_ms" \
    "$(calc "$game_cpu_ms / ($minimal_cpu_ms > 0 ? $minimal_cpu_ms : 1e-9)")" "$hands"
