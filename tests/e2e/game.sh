# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the end-to-end scripts share, sourced by them: a play folder with the
# default pictures, starting the real program there under X, and stopping
# the game with a name typed into the real prompt.
# Sets: play (the folder), pid (the program), window (its X window).

play=$(mktemp -d)
trap '[[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null; rm -rf "$play"' EXIT

# start_game PROGRAM ASSETS: the program in the play folder, its window focused.
start_game() {
    cp "$2/pictures/x.jpg" "$2/pictures/o.jpg" "$play/"
    cd "$play"
    "$1" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name 'Boter, kaas en eieren' | head -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.5
}

# stop_game NAME: Alt+S, the name into the prompt, Enter; the program must
# then end, and end cleanly (in a sanitizer build a report fails it).
stop_game() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" alt+s
    local prompt
    prompt=$(timeout 20 xdotool search --sync --name '^Score opslaan$' | head -n 1)
    xdotool windowfocus --sync "$prompt" 2>/dev/null || true
    xdotool type --delay 20 "$1"
    xdotool key Return
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the program did not end after the name was given" >&2
        exit 1
    fi
    local status=0
    wait "$pid" || status=$?
    pid=
    if (( status != 0 )); then
        echo "FAIL: the program ended with status $status" >&2
        exit 1
    fi
}
