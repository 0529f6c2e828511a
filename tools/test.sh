#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game and its tests once, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test
# headless there, halting on the first report: the widget tests on Qt's
# offscreen platform, the end-to-end and package tests under Xvfb (the
# package test builds the package as a player would, without sanitizers).
# Before that, runs each libFuzzer target for a short while.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/tools/setup-debian.sh" --tests

# One build folder per purpose (CMakePresets.json), so that no cached
# setting of one reaches another.
cd "$root"
cmake --preset test > /dev/null
cmake --build --preset test -j"$jobs"

echo "== Fuzzing, 30 seconds a target =="
bash "$root/fuzz/run.sh" 30

echo "== Tests (AddressSanitizer, UndefinedBehaviorSanitizer) =="
ctest --preset test

# Two files tests need root: to switch to other accounts (a list shared by
# two players) and to mount a small file system to fill up. Run as another
# user, the suite skips them (saying why); they run here again as root
# where sudo allows it without a password.
if (( EUID != 0 )); then
    if sudo -n true 2> /dev/null; then
        echo "== The files tests that need root, as root =="
        for test in test_highscore_file test_text_file; do
            sudo -n env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
                ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
                bash -c 'export XDG_RUNTIME_DIR=$(mktemp -d) && cd "$1" && "$2"' _ "$root/build-tests/tests" \
                "$root/build-tests/tests/$test"
        done
    else
        echo "Not run: the files tests of two accounts and of a full disk need root (run tools/test.sh as root or with sudo)"
    fi
fi
