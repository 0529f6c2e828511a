#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, checks its files and dependencies, unpacks it
# into a throwaway root and starts the installed launcher there under Xvfb.
# Usage: test_package.sh BUILD_FOLDER
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null; rm -rf "$work"' EXIT
failures=0 passed=0
check() {
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); else echo "FAIL: $name" >&2; failures=$((failures + 1)); fi
}

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/out/*.deb)
prefix=$(grep -m1 '^CMAKE_INSTALL_PREFIX:' "$build/CMakeCache.txt" | cut -d= -f2)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
depends=$(dpkg-deb -f "$deb" Depends)

for path in "bin/boter-kaas-en-eieren" "libexec/boter-kaas-en-eieren/boter-kaas-en-eieren" \
            "libexec/boter-kaas-en-eieren/prepare-play-folder" \
            "share/boter-kaas-en-eieren/x.jpg" "share/boter-kaas-en-eieren/o.jpg" \
            "share/applications/nl.kaasmakers.boterkaaseneieren.desktop" \
            "share/metainfo/nl.kaasmakers.boterkaaseneieren.metainfo.xml" \
            "share/icons/hicolor/48x48/apps/boter-kaas-en-eieren.png" \
            "share/icons/hicolor/256x256/apps/boter-kaas-en-eieren.png" \
            "share/boter-kaas-en-eieren/muziek/boterbloem.MP3"; do
    check "package holds $path" grep -qx "\.$prefix/$path" <<<"$files"
done
for package in libqt6widgets6 libjpeg62-turbo libgstreamer1.0-0 gstreamer1.0-plugins-good fonts-urw-base35; do
    check "package depends on $package" grep -q "$package" <<<"$depends"
done

# The installed launcher prepares the player's folder and shows the window.
dpkg-deb -x "$deb" "$work/root"
export HOME="$work/home" XDG_DATA_HOME="" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
"$work/root$prefix/bin/boter-kaas-en-eieren" > "$work/game.log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name 'Boter, kaas en eieren' | head -n 1)
check "the installed game shows its window" test -n "$window"
game="$HOME/.local/share/boter-kaas-en-eieren"
check "the game folder has x.jpg" test -s "$game/x.jpg"
check "the game folder has o.jpg" test -s "$game/o.jpg"
check "the game folder has an empty list" test "$(stat -c %s "$game/Highscores.txt" 2>/dev/null)" = 20
check "the game started in its folder" test "$(readlink "/proc/$pid/cwd")" = "$game"

echo "$passed passed, $failures failed"
(( failures == 0 ))
