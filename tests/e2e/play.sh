#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program in a fresh play folder under X, clicks the middle
# square and finds X's picture in a screenshot of the window; then stops the
# game with a name typed into the real prompt and finds the entry saved.
# Usage: play.sh PROGRAM GRAB_WINDOW ASSETS_FOLDER
set -euo pipefail
program=$1 grab=$2 assets=$3
export QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/game.sh"
printf 'Oud 1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' > "$play/highscores.txt"
start_game "$program" "$assets"

# The middle square: the board lies at 432,136; square 5 at 104,96 in it.
square_x=$((432 + 104 + 40)) square_y=$((136 + 96 + 40))
before=$("$grab" "$window" "$play/before.png" "$square_x,$square_y")
xdotool mousemove --window "$window" "$square_x" "$square_y" click 1
sleep 0.5
after=$("$grab" "$window" "$play/after.png" "$square_x,$square_y")
echo "middle square before: $before, after: $after"
read -r red green blue <<<"$after"
if (( red < 150 || green > 100 )); then
    echo "FAIL: X's picture does not show on the middle square" >&2
    exit 1
fi

# Under X the window's class names the desktop entry (its StartupWMClass),
# so that desktops show the game's launcher, name and icon for it.
desktop_file="$assets/../packaging/nl.kaasmakers.boterkaaseneieren.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
if [[ -z "$wm_class" ]] || ! xdotool search --class "^$wm_class\$" | grep -qx "$window"; then
    echo "FAIL: the window's class is not the desktop entry's StartupWMClass '$wm_class'" >&2
    exit 1
fi

stop_game 'Anna de Winnaar'
expected=$(printf 'Anna de Winnaar 0\r\nOud 1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n')
actual=$(cat "$play/highscores.txt")
if [[ "$actual" != "$expected" ]]; then
    echo "FAIL: the high-score file holds:" >&2
    od -c "$play/highscores.txt" >&2
    exit 1
fi
echo "PASS: X's mark shows and the score was saved"
