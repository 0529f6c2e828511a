#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind player's game: the real program on a private session bus with the
# accessibility bus switched on, under a window manager, with the screen
# reader Orca logging what it would speak; screen_reader.py then plays by
# keys only and checks the accessibility tree and events over AT-SPI and
# Orca's speech. Runs inside dbus-run-session under xvfb-run (see
# tests/CMakeLists.txt).
# Usage: screen_reader.sh PROGRAM ASSETS_FOLDER
set -uo pipefail
program=$1 assets=$2
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GSETTINGS_BACKEND=memory
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    # The registry daemon is started by the bus and leaves its parent.
    pkill -f -- "--a11y-bus-address.*$XDG_RUNTIME_DIR" 2>/dev/null
    rm -rf "$work" "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
done
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true
openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

play="$work/speel"
mkdir -p "$play"
cp "$assets/pictures/x.jpg" "$assets/pictures/o.jpg" "$play/"
printf '\r\n%.0s' {1..10} > "$play/Highscores.txt"
(cd "$play" && exec "$program") > "$work/game.log" 2>&1 &
game=$!
pids+=($game)
timeout 20 xdotool search --sync --name 'Boter, kaas en eieren' > /dev/null || {
    echo "FAIL: the game showed no window" >&2; cat "$work/game.log" >&2; exit 1; }

# Orca, started from Python so that its debug file is written line by line
# and no other Orca of this user stands in its way; its speech is logged,
# none is sounded (no speech server).
mkdir -p "$work/orca-settings"
LANG=C.UTF-8 SPEECHD_CMD=/bin/false /usr/bin/python3 - "$work/orca-settings" "$work/orca.log" \
    > "$work/orca.out" 2>&1 <<'PY' &
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.debugFile = open(sys.argv[2], 'w', buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
orca.main()
PY
pids+=($!)

/usr/bin/python3 "$here/screen_reader.py" "$work/orca.log" "$play" "$game"
status=$?
if (( status == 0 )); then
    # The game ended by the player's stop; it must end cleanly (in a
    # sanitizer build a report fails it).
    game_status=0
    wait "$game" || game_status=$?
    if (( game_status != 0 )); then
        echo "FAIL: the game ended with status $game_status" >&2
        status=1
    fi
fi
if (( status != 0 )); then
    echo "--- game log" >&2; tail -n 20 "$work/game.log" >&2
    echo "--- what Orca spoke" >&2; grep -a "SPEECH OUTPUT" "$work/orca.log" 2>/dev/null | tail -n 40 >&2
fi
exit $status
