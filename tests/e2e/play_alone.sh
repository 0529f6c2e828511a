#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real program alone under X, by keyboard only: Alt+D makes the
# computer Donald, Alt+N and End make it unbeatable, the keypad and the main-row digits make Mickey's moves,
# the computer answers, takes the win Mickey leaves it, and a stop saves
# Mickey's own count.
# Usage: play_alone.sh PROGRAM ASSETS_FOLDER
set -euo pipefail
program=$1 assets=$2
export QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/game.sh"
: > "$play/highscores.txt"
start_game "$program" "$assets"
title=$(basename "$program")

xdotool key --window "$window" alt+d
sleep 0.5
# The level: Alt+N, then End picks the last, "Onverslaanbaar".
xdotool key --window "$window" alt+n End
sleep 0.3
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

stop_game 'Anna'
first=$(head -n 1 "$play/highscores.txt" | tr -d '\r')
if [[ "$first" != "Anna 0" ]]; then
    echo "FAIL: the first high-score line is '$first', not Mickey's count 'Anna 0'" >&2
    exit 1
fi
echo "PASS: played by keys against the computer, which won; Mickey's count was saved"
