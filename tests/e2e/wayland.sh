#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real game under a headless Wayland compositor (sway) with real
# input (wayland.py). sway refuses to run as root, so the compositor, the
# game and the input run as the account "nobody", in a play folder and a
# runtime folder of its own, with copies of the program and the driver
# (the build folder may lie where that account cannot go).
# Usage: wayland.sh PROGRAM ASSETS_FOLDER
set -euo pipefail
program=$(realpath "$1") assets=$(realpath "$2")
account=65534
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/play" "$work/runtime" "$work/bin"
cp "$program" "$(dirname "$(realpath "$0")")/wayland.py" "$work/bin/"
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then # a sanitized build's
    cp "${BASH_REMATCH[1]}" "$work/bin/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/bin/lsan.supp}
fi
chmod -R a+rX "$work/bin"
cp "$assets/pictures/x.jpg" "$assets/pictures/o.jpg" "$work/play/"
printf '\r\n%.0s' {1..10} > "$work/play/highscores.txt"
chmod 700 "$work/runtime"
chown -R "$account:$account" "$work/play" "$work/runtime"
as_player=()
if (( EUID == 0 )); then
    as_player=(setpriv --reuid="$account" --regid="$account" --clear-groups)
fi
"${as_player[@]}" env XDG_RUNTIME_DIR="$work/runtime" HOME="$work/runtime" BKE_SCREENSHOT="${BKE_SCREENSHOT:-}" \
    /usr/bin/python3 "$work/bin/wayland.py" "$work/bin/$(basename "$program")" "$work/play"
