#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program alone under X, by keyboard only: Alt+D makes the
# computer Donald, the keypad and the main-row digits make Mickey's moves,
# the computer answers, takes the win Mickey leaves it, and a stop saves
# Mickey's own count.
# Usage: play_alone.sh PROGRAM ASSETS_FOLDER
set -euo pipefail
program=$1 assets=$2
export QT_QPA_PLATFORM=xcb

play=$(mktemp -d)
trap '[[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null; rm -rf "$play"' EXIT
cp "$assets/pictures/x.jpg" "$assets/pictures/o.jpg" "$play/"
: > "$play/highscores.txt"

cd "$play"
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --name 'Boter, kaas en eieren' | head -n 1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
title=$(basename "$program")

xdotool key --window "$window" alt+d
sleep 0.5
# Mickey: 1 on the keypad (the computer must answer in the centre), 2 on the
# main row (it must block on 3), then 4, which leaves it 3-5-7.
for key in KP_1 2 4; do
    xdotool key --window "$window" "$key"
    sleep 1.5
done
box=$(timeout 10 xdotool search --sync --name "^$title\$" | head -n 1) || true
if [[ -z "$box" ]]; then
    echo "FAIL: no box after the computer's winning move" >&2
    exit 1
fi
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
sleep 0.5

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" alt+s
prompt=$(timeout 20 xdotool search --sync --name '^Score opslaan$' | head -n 1)
xdotool windowfocus --sync "$prompt" 2>/dev/null || true
xdotool type --delay 20 'Anna'
xdotool key Return
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after the name was given" >&2
    exit 1
fi
# The program must end cleanly: in a sanitizer build a report fails it.
status=0
wait "$pid" || status=$?
pid=
if (( status != 0 )); then
    echo "FAIL: the program ended with status $status" >&2
    exit 1
fi
first=$(head -n 1 "$play/highscores.txt" | tr -d '\r')
if [[ "$first" != "Anna 0" ]]; then
    echo "FAIL: the first high-score line is '$first', not Mickey's count 'Anna 0'" >&2
    exit 1
fi
echo "PASS: played by keys against the computer, which won; Mickey's count was saved"
