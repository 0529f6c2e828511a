#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prepares a folder to play in: the default "x.jpg" and "o.jpg" and an empty
# ten-line high-score file, each only where the folder has none, so that
# nothing a player put there is ever overwritten.
# Usage: prepare-play-folder.sh FOLDER DEFAULTS_FOLDER
set -uo pipefail
folder=$1 defaults=$2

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
exit 0
