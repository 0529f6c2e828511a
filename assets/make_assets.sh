#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the game's pictures (assets/pictures) and demo tunes (assets/muziek).
# Needs a configured build folder (default: build) and sox and lame.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build"}

cmake --build "$build" --target make-pictures
QT_QPA_PLATFORM=offscreen "$build/make-pictures" "$here/pictures"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# tune NAME NOTE... : one plucked note every quarter second, as a mono MP3.
tune() {
    local name=$1; shift
    local parts=() i=0
    for note in "$@"; do
        i=$((i + 1))
        sox -n -r 44100 -c 1 "$work/n$i.wav" synth 0.25 pluck "$note" vol 0.6
        parts+=("$work/n$i.wav")
    done
    sox "${parts[@]}" "$work/tune.wav"
    lame --quiet -b 64 "$work/tune.wav" "$here/muziek/$name"
    rm -f "$work"/*.wav
}

mkdir -p "$here/muziek"
tune "Kaasmarkt wals.mp3" C4 E4 G4 E4 C4 E4 G4 C5 B4 G4 D4 F4 G4 B4 D5 C5
tune "boterbloem.MP3" E4 D4 C4 D4 E4 E4 E4 D4 D4 D4 E4 G4 G4 E4 D4 C4
tune "eieren-polka.mp3" G4 G4 A4 G4 C5 B4 G4 G4 A4 G4 D5 C5 G4 E5 C5 B4 A4 F5 E5 C5 D5 C5
