#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a running X server: start-up time and peak memory of the game against
# a bare Qt window of the same size, the game's CPU time while idle and while
# playing an MP3. Usage: launch.sh GAME BARE_WINDOW PICTURES_FOLDER
set -euo pipefail
game=$1 bare=$2 pictures=$3
export QT_QPA_PLATFORM=xcb
play=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$play"' EXIT
bash "$(dirname "$0")/../tools/prepare-play-folder.sh" "$play" "$pictures"
cd "$play"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/voluntary_ctxt_switches/ {n += $2} END {print n}'; }

# start PROGRAM TITLE: starts it and waits until its window is shown; sets
# pid and started_ms.
start() {
    local t0; t0=$(now_ms)
    "$1" > "$play/program.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$2" > /dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing its window:" >&2; cat "$play/program.log" >&2; exit 1; }
        sleep 0.01
    done
    started_ms=$(( $(now_ms) - t0 ))
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

bare_ms=() game_ms=()
for _ in 1 2 3 4 5 6 7; do
    start "$bare" 'Kaal venster'; bare_ms+=("$started_ms"); sleep 0.5; bare_kb=$(peak_kb "$pid"); stop
    start "$game" 'Boter, kaas en eieren'; game_ms+=("$started_ms"); sleep 0.5; game_kb=$(peak_kb "$pid"); stop
done
bare=$(printf '%s\n' "${bare_ms[@]}" | median)
game_start=$(printf '%s\n' "${game_ms[@]}" | median)
echo "launch to window shown (median of 7): game ${game_start} ms, bare window ${bare} ms, ratio $(awk "BEGIN {printf \"%.2f\", $game_start / $bare}")"
echo "peak memory: game $((game_kb / 1024)) MB, bare window $((bare_kb / 1024)) MB, difference $(((game_kb - bare_kb) / 1024)) MB"

start "$game" 'Boter, kaas en eieren'
window=$(xdotool search --onlyvisible --name 'Boter, kaas en eieren' | head -n 1)
sleep 1
ticks=$(cpu_ticks "$pid") switches=$(wakeups "$pid")
sleep 10
echo "idle for 10 s: $(( ($(cpu_ticks "$pid") - ticks) * 10 )) ms CPU, $(( $(wakeups "$pid") - switches )) thread wake-ups"

# The music corner: "Voeg muziek toe", the first name, Play.
xdotool mousemove --window "$window" 88 88 click 1; sleep 0.3
xdotool mousemove --window "$window" 60 144 click 1; sleep 0.5
xdotool mousemove --window "$window" 190 88 click 1; sleep 0.5
ticks=$(cpu_ticks "$pid")
sleep 3
echo "playing an MP3 for 3 s: $(( ($(cpu_ticks "$pid") - ticks) * 10 )) ms CPU, $(( ($(cpu_ticks "$pid") - ticks) * 10 / 30 ))% of one core"
