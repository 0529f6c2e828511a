#!/usr/bin/env bash
# Prepares a folder to play in: the default "x.jpg" and "o.jpg" and an empty
# ten-line high-score file, each only where the folder has none, so that
# nothing a player put there is ever overwritten.
# Usage: prepare-play-folder.sh FOLDER PICTURES_FOLDER
set -euo pipefail
folder=$1 pictures=$2

mkdir -p "$folder"
for picture in x.jpg o.jpg; do
    if [[ ! -e "$folder/$picture" ]]; then
        cp "$pictures/$picture" "$folder/$picture"
    fi
done
if ! compgen -G "$folder/[hH][iI][gG][hH][sS][cC][oO][rR][eE][sS].[tT][xX][tT]" > /dev/null; then
    printf '\r\n%.0s' {1..10} > "$folder/Highscores.txt"
fi
