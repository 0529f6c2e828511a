#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The play-folder preparation on a table of folder states: it adds what is
# missing and never changes what a player put there.
# Usage: test_prepare_play_folder.sh PREPARE_SCRIPT DEFAULTS_FOLDER DEMO_TUNES_FOLDER
set -uo pipefail
prepare=$1 defaults=$2 tunes=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0 passed=0

check() { # NAME CONDITION...
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); else echo "FAIL: $name" >&2; failures=$((failures + 1)); fi
}
same() { cmp -s "$1" "$2"; }
empty_list() { [[ "$(od -An -c "$1" | tr -d ' \n')" == "$(printf '\\r\\n%.0s' {1..10})" ]]; }

# A folder that does not exist yet.
folder="$work/new/game"
check "new folder: prepared" "$prepare" "$folder" "$defaults"
check "new folder: x.jpg" same "$folder/x.jpg" "$defaults/x.jpg"
check "new folder: o.jpg" same "$folder/o.jpg" "$defaults/o.jpg"
check "new folder: empty ten-line list" empty_list "$folder/Highscores.txt"

# A player's own pictures stay.
folder="$work/own"; mkdir -p "$folder"
echo "mijn eigen X" > "$folder/x.jpg"
check "own pictures: prepared" "$prepare" "$folder" "$defaults"
check "own pictures: x.jpg kept" grep -q "mijn eigen X" "$folder/x.jpg"
check "own pictures: o.jpg added" same "$folder/o.jpg" "$defaults/o.jpg"

# A high-score file, in any letter case, stays.
folder="$work/scores"; mkdir -p "$folder"
printf 'Anna 3\r\n' > "$folder/HIGHSCORES.TXT"
check "scores: prepared" "$prepare" "$folder" "$defaults"
check "scores: kept" grep -q "Anna 3" "$folder/HIGHSCORES.TXT"
check "scores: no second file" test ! -e "$folder/Highscores.txt"

# Preparing twice changes nothing.
folder="$work/twice"
"$prepare" "$folder" "$defaults"
printf 'Bram 1\r\n' > "$folder/Highscores.txt"
check "twice: prepared" "$prepare" "$folder" "$defaults"
check "twice: scores kept" grep -q "Bram 1" "$folder/Highscores.txt"

# Without a music folder asked for, none is made.
check "no music asked: none made" test ! -e "$work/new/game/muziek"

# A new player's music folder holds links to the demo tunes.
folder="$work/music"
check "music: prepared" "$prepare" "$folder" "$defaults" "muziek/" "$tunes"
tune_count=$(find "$tunes" -maxdepth 1 -iname '*.mp3' | wc -l)
check "music: one link a tune" test "$(find "$folder/muziek" -maxdepth 1 -type l | wc -l)" -eq "$tune_count"
for tune in "$tunes"/*.[mM][pP]3; do
    check "music: $(basename "$tune") linked" same "$folder/muziek/$(basename "$tune")" "$tune"
done

# A player's own music folder stays as it is, also when it is a link.
folder="$work/own-music"; mkdir -p "$folder/muziek"
printf 'eigen' > "$folder/muziek/eigen.mp3"
check "own music: prepared" "$prepare" "$folder" "$defaults" "muziek/" "$tunes"
check "own music: nothing added" test "$(ls "$folder/muziek")" = "eigen.mp3"
folder="$work/linked-music"; mkdir -p "$folder" "$work/elders"
ln -s "$work/elders" "$folder/muziek"
check "linked music: prepared" "$prepare" "$folder" "$defaults" "muziek/" "$tunes"
check "linked music: link kept, nothing added" test -L "$folder/muziek" -a -z "$(ls "$work/elders")"

# A file where the folder should be: a clear message, nothing changed.
printf 'geen map' > "$work/bestand"
message=$("$prepare" "$work/bestand" "$defaults" 2>&1)
check "file in the way: fails" test $? -ne 0
check "file in the way: says so" grep -q "cannot make the game folder" <<<"$message"
check "file in the way: untouched" grep -q "geen map" "$work/bestand"

# A read-only folder: a clear message, nothing lost (root writes anyway).
if (( EUID != 0 )); then
    folder="$work/readonly"; mkdir -p "$folder"
    printf 'Cor 2\r\n' > "$folder/highscores.txt"
    chmod a-w "$folder"
    message=$("$prepare" "$folder" "$defaults" 2>&1)
    check "read-only: fails" test $? -ne 0
    check "read-only: says so" grep -q "cannot put x.jpg" <<<"$message"
    check "read-only: scores kept" grep -q "Cor 2" "$folder/highscores.txt"
else
    echo "SKIP: read-only folder (root writes into it)"
fi

echo "$passed passed, $failures failed"
(( failures == 0 ))
