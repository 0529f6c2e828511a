#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program under X in the colour schemes players' desktops
# give it (Qt's default; GNOME's Adwaita dark and HighContrast through Qt's
# GTK 3 theme; KDE's Breeze Dark from a kdeglobals) and measures, in
# screenshots, the contrast of every caption with its own background: the
# command buttons, the check box, "Niveau:" and its drop-down, "Voeg muziek
# toe", the score labels, "Highscores", the high-score list and the music
# list, then the round's box and the name prompt. Each must reach 4.5:1, or,
# for the two lists whose fixed colours give less under the default scheme,
# no less than there. The title is the game's logo and is not measured.
# Usage: colour_schemes.sh PROGRAM GRAB_WINDOW ASSETS_FOLDER
set -euo pipefail
program=$(realpath "$1") grab=$(realpath "$2") assets=$(realpath "$3")
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# Breeze Dark, as KDE Plasma writes it into kdeglobals.
mkdir -p "$work/kde"
cat > "$work/kde/kdeglobals" <<'EOF'
[General]
ColorScheme=BreezeDark

[Colors:Window]
BackgroundNormal=32,35,38
ForegroundNormal=252,252,252

[Colors:Button]
BackgroundNormal=41,44,48
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
EOF

# Each caption's area in the window, inside its control's frame (a glyph,
# a check mark and a drop-down arrow left out).
areas=(
    "Ronde-opnieuw-spelen=764,132,193,17" "Helemaal-opnieuw-beginnen=764,164,193,17"
    "Stoppen-met-het-spel=764,300,193,41" "Voeg-muziek-toe=58,76,99,25"
    "Donald-is-de-computer=782,368,179,21" "Niveau:=760,398,57,17" "niveau-keuze=823,399,113,15"
    "X-Mickey:=776,192,95,22" "O-Donald:=776,240,97,22" "Mickey-gewonnen=904,192,13,22"
    "Donald-gewonnen=904,240,13,22" "Highscores=1008,112,94,19"
    "highscore-lijst=1012,140,193,40" "muzieklijst=12,140,281,40"
)
lists="highscore-lijst muzieklijst"

failures=0
declare -A default_ratio
# measure SCHEME WINDOW NAME=AREA...: the areas' ratios, each checked.
measure() {
    local scheme=$1 window=$2
    shift 2
    local name ratio text background floor
    while read -r name ratio text background; do
        floor=4.5
        if [[ " $lists " == *" $name "* ]]; then
            if [[ $scheme == default ]]; then
                default_ratio[$name]=$ratio
            fi
            floor=$(awk -v d="${default_ratio[$name]:-4.5}" 'BEGIN { print (d < 4.5 ? d - 0.05 : 4.5) }')
        fi
        if awk -v r="$ratio" -v f="$floor" 'BEGIN { exit !(r < f) }'; then
            echo "FAIL: $scheme: $name $ratio:1 ($text on $background), below $floor:1" >&2
            failures=$((failures + 1))
        else
            echo "$scheme: $name $ratio:1 ($text on $background)"
        fi
    done < <("$grab" "$window" "$work/$scheme-$(date +%s%N).png" "$@")
}

# The top part of a box: its text, above its buttons.
box_text_area() {
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$1")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    echo "$2=12,8,$((width - 24)),$((height / 2 - 12))"
}

# measure_box SCHEME TITLE NAME KEY: the box of that title, its text
# measured as NAME, then answered with KEY.
measure_box() {
    local box
    box=$(timeout 20 xdotool search --sync --onlyvisible --name "$2" | head -n 1)
    if [[ -z "$box" ]]; then
        echo "FAIL: $1: no $3" >&2
        exit 1
    fi
    sleep 0.3
    measure "$1" "$box" "$(box_text_area "$box" "$3")"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key "$4"
}

run_scheme() {
    local scheme=$1
    shift
    local play="$work/$scheme"
    mkdir -p "$play/muziek"
    cp "$assets/pictures/x.jpg" "$assets/pictures/o.jpg" "$play/"
    cp "$assets/muziek/"*.MP3 "$play/muziek/"
    printf 'Anna 3\r\nBram 2\r\nCor 1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' > "$play/highscores.txt"
    (cd "$play" && exec env "$@" "$program") > "$work/$scheme.log" 2>&1 &
    pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --name '^Boter, kaas en eieren' | head -n 1)
    if [[ -z "$window" ]]; then
        echo "FAIL: $scheme: no window" >&2
        cat "$work/$scheme.log" >&2
        exit 1
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.5
    xdotool key --window "$window" alt+v # lists the music
    sleep 0.5
    measure "$scheme" "$window" "${areas[@]}"

    # Mickey wins by clicks (the digits stay in the music list, should it
    # have the focus): the round's box. The board lies at 432,136.
    local cell
    for cell in 1 4 2 5 3; do
        xdotool mousemove --window "$window" $((432 + 8 + (cell - 1) % 3 * 96 + 40)) \
            $((136 + 8 + (cell - 1) / 3 * 88 + 40)) click 1
        sleep 0.1
    done
    measure_box "$scheme" '^Boter-kaas-en-eieren$' round-box Return
    sleep 0.3

    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" alt+s
    measure_box "$scheme" '^Score opslaan$' name-prompt Escape # ends the game unsaved
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    local status=0
    kill "$pid" 2>/dev/null && status=143 # still running: ended by force
    wait "$pid" 2>/dev/null || status=$?
    pid=
    if (( status != 0 )); then # a sanitizer's report at exit, say
        echo "FAIL: $scheme: the game ended with status $status" >&2
        tail -n 30 "$work/$scheme.log" >&2
        failures=$((failures + 1))
    fi
}

plain=(-u QT_QPA_PLATFORMTHEME -u GTK_THEME -u XDG_CURRENT_DESKTOP -u KDE_SESSION_VERSION)
run_scheme default "${plain[@]}"
run_scheme adwaita-dark "${plain[@]}" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
run_scheme high-contrast "${plain[@]}" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast
run_scheme breeze-dark "${plain[@]}" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$work/kde"

if (( failures > 0 )); then
    echo "$failures captions unreadable" >&2
    exit 1
fi
echo "PASS: every caption readable in every scheme"
