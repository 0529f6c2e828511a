#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prepares a folder to play in: the default "x.jpg" and "o.jpg" and an empty
# ten-line high-score file and, when asked, a music folder holding links to
# the demo tunes; each only where the folder has none, so that nothing a
# player put there is ever overwritten.
# Usage: prepare-play-folder.sh FOLDER DEFAULTS_FOLDER [MUSIC_FOLDER DEMO_TUNES_FOLDER]
#   MUSIC_FOLDER is relative to FOLDER.
set -uo pipefail
folder=$1 defaults=$2 music=${3:-} tunes=${4:-}

fail() {
    echo "prepare-play-folder: $*" >&2
    exit 1
}

mkdir -p -- "$folder" 2>/dev/null || fail "cannot make the game folder $folder"
for picture in x.jpg o.jpg; do
    [[ -e "$folder/$picture" || -L "$folder/$picture" ]] && continue
    cp -- "$defaults/$picture" "$folder/$picture" 2>/dev/null \
        || fail "cannot put $picture into $folder"
done
# The game finds its high-score file with letter case ignored.
shopt -s nullglob nocaseglob
existing=("$folder"/[h]ighscores.txt)
if (( ${#existing[@]} == 0 )); then
    { printf '\r\n%.0s' {1..10} > "$folder/Highscores.txt"; } 2>/dev/null \
        || fail "cannot make an empty high-score file in $folder"
fi
shopt -u nocaseglob
if [[ -n "$music" && ! -e "$folder/$music" && ! -L "${folder}/${music%/}" ]]; then
    mkdir -p -- "$folder/$music" 2>/dev/null || fail "cannot make the music folder $folder/$music"
    [[ "$tunes" == /* ]] || tunes="$PWD/$tunes" # a link must not depend on where it was made
    for tune in "$tunes"/*.[mM][pP]3; do
        ln -s -- "$tune" "$folder/$music/$(basename -- "$tune")" 2>/dev/null \
            || fail "cannot link $tune into $folder/$music"
    done
fi
exit 0
