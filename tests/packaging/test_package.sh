#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian packages as a newcomer would, with the README's command
# (tools/package.sh), in a copy of the source tree where the play build was
# configured first, and checks them: no path of the build machine, lintian
# finds no error and no warning, the files and dependencies are those of a
# Debian game, and the sources pass reuse lint. Then unpacks the game into a
# throwaway root and starts the installed launcher there under Xvfb, as a
# new player: the game folder is prepared, with a music folder of links to
# the demo tunes, and the player's own MP3 put there is listed and opens in
# the player bar; on an English desktop it shows its English translation.
# Usage: test_package.sh SOURCE_FOLDER
set -uo pipefail
source=$1
work=$(mktemp -d)
trap '[[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0 passed=0
check() {
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); else echo "FAIL: $name" >&2; failures=$((failures + 1)); fi
}

tree="$work/tree"
mkdir -p "$tree"
tar -C "$source" --exclude='./build*' --exclude=./.git --exclude=./speel --exclude=./fuzz/findings -cf - . \
    | tar -C "$tree" -xf -
(cd "$tree" && cmake --preset play > "$work/play.log" 2>&1) || { cat "$work/play.log" >&2; exit 1; }
deb=$(bash "$tree/tools/package.sh" 2> "$work/package.log") || { tail -n 40 "$work/package.log" >&2; exit 1; }
out=$(dirname "$deb")
prefix=/usr
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
depends=$(dpkg-deb -f "$deb" Depends)

# Nothing of the build machine: every file under /usr, no path of the tree.
check "every file lies under /usr" bash -c "! grep -v -e '^\./\$' -e '^\./usr/' <<<'$files'"
check "the game looks for music in the player's folder" \
    bash -c "dpkg-deb --fsys-tarfile '$deb' | tar -xOf - ./usr/games/boter-kaas-en-eieren | grep -qx 'music=\"muziek/\" .*'"
check "no file names the build tree" bash -c "! dpkg-deb --fsys-tarfile '$deb' | grep -aq '$tree'"

# Debian's checker: no error, no warning, on the game and its debug symbols.
lintian --no-tag-display-limit "$out"/*.deb "$out"/*.ddeb > "$work/lintian.log" 2>&1
findings=$(grep -E '^[EW]: ' "$work/lintian.log")
check "lintian finds no error or warning" test -z "$findings"
[[ -z "$findings" ]] || echo "$findings" >&2
check "a debug-symbols package" test -n "$(ls "$out"/*-dbgsym_*.ddeb 2>/dev/null)"
check "reuse lint passes" bash -c "cd '$source' && reuse lint > '$work/reuse.log' 2>&1" \
    || tail -n 30 "$work/reuse.log" >&2

for path in "games/boter-kaas-en-eieren" "libexec/boter-kaas-en-eieren/boter-kaas-en-eieren" \
            "libexec/boter-kaas-en-eieren/prepare-play-folder" \
            "share/boter-kaas-en-eieren/x.jpg" "share/boter-kaas-en-eieren/o.jpg" \
            "share/applications/nl.kaasmakers.boterkaaseneieren.desktop" \
            "share/metainfo/nl.kaasmakers.boterkaaseneieren.metainfo.xml" \
            "share/icons/hicolor/48x48/apps/boter-kaas-en-eieren.png" \
            "share/icons/hicolor/256x256/apps/boter-kaas-en-eieren.png" \
            "share/boter-kaas-en-eieren/muziek/boterbloem.MP3" \
            "share/man/man6/boter-kaas-en-eieren.6.gz" \
            "share/doc/boter-kaas-en-eieren/copyright" "share/doc/boter-kaas-en-eieren/changelog.gz"; do
    check "package holds $path" grep -qx "\.$prefix/$path" <<<"$files"
done
for package in libc6 libqt6widgets6 libjpeg62-turbo libgstreamer1.0-0 gstreamer1.0-plugins-good fonts-urw-base35; do
    check "package depends on $package" grep -q "\b$package\b" <<<"$depends"
done
check "no dependency on bash" bash -c "! grep -qw bash <<<'$depends'"
check "an extended description" test "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3

# The installed launcher prepares a new player's folder and shows the window.
dpkg-deb -x "$deb" "$work/root"
check "the program is stripped" bash -c \
    "file '$work/root$prefix/libexec/boter-kaas-en-eieren/boter-kaas-en-eieren' | grep -q ', stripped'"
export HOME="$work/home" XDG_DATA_HOME="" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
"$work/root$prefix/games/boter-kaas-en-eieren" > "$work/game.log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name 'Boter, kaas en eieren' | head -n 1)
check "the installed game shows its window" test -n "$window"
game="$HOME/.local/share/boter-kaas-en-eieren"
check "the game folder has x.jpg" test -s "$game/x.jpg"
check "the game folder has o.jpg" test -s "$game/o.jpg"
check "the game folder has an empty list" test "$(stat -c %s "$game/Highscores.txt" 2>/dev/null)" = 20
check "the game started in its folder" test "$(readlink "/proc/$pid/cwd")" = "$game"
check "the music folder links the demo tunes" test "$(readlink -f "$game/muziek/boterbloem.MP3")" \
    = "$(readlink -f "$work/root$prefix/share/boter-kaas-en-eieren/muziek/boterbloem.MP3")"

# The player's own MP3 (first in the list) is listed by "Voeg muziek toe" and
# opens in the player bar: Alt+V, then a click on the first name (the list
# lies at 8,136 in the window).
cp "$source/assets/muziek/boterbloem.MP3" "$game/muziek/aaa eigen lied.mp3"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --window "$window" alt+v
sleep 0.5
xdotool mousemove --window "$window" 60 143 click 1
opened=""
for _ in $(seq 50); do
    opened=$(ls -l "/proc/$pid/fd" 2>/dev/null | grep -F "aaa eigen lied.mp3")
    [[ -n "$opened" ]] && break
    sleep 0.2
done
check "the player's own MP3 is listed and opens" test -n "$opened"

# On an English desktop the installed game finds its installed translation.
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG=en_US.UTF-8 "$work/root$prefix/games/boter-kaas-en-eieren" \
    > "$work/game-en.log" 2>&1 &
pid=$!
english=$(timeout 20 xdotool search --sync --name '^Noughts and Crosses' | head -n 1)
check "the installed game speaks English on an English desktop" test -n "$english"

# The translations are built into the program: a copy of it in a folder
# whose name is not UTF-8, beside a damaged translation file where a file
# would be looked for, still starts and speaks English.
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
odd="$work/caf"$'\xe9'
mkdir -p "$odd/translations"
cp "$work/root$prefix/libexec/boter-kaas-en-eieren/boter-kaas-en-eieren" "$odd/"
head -c 2000 /dev/urandom > "$odd/translations/boter-kaas-en-eieren_en.qm"
(cd "$work/root$prefix/share/boter-kaas-en-eieren" && exec env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG=en_US.UTF-8 \
    "$odd/boter-kaas-en-eieren" > "$work/game-odd.log" 2>&1) &
pid=$!
english=$(timeout 20 xdotool search --sync --name '^Noughts and Crosses' | head -n 1)
check "a copy in an odd folder beside a damaged file still speaks English" test -n "$english"

echo "$passed passed, $failures failed"
(( failures == 0 ))
