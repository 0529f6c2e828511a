#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game and its tests, and runs every
# test headless: the widget tests on Qt's offscreen platform, the end-to-end
# and package tests under Xvfb. Then builds the suite again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs it there, halting
# on the first report, and runs each libFuzzer target for a short while.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/tools/setup-debian.sh" --tests

# One build folder per purpose (CMakePresets.json), so that no cached
# setting of one reaches another.
cd "$root"
cmake --preset test > /dev/null
cmake --build --preset test -j"$jobs"
cmake --preset sanitize > /dev/null
cmake --build --preset sanitize -j"$jobs"

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer) =="
ctest --preset sanitize

echo "== Fuzzing, 30 seconds a target =="
bash "$root/fuzz/run.sh" 30

echo "== Tests =="
ctest --preset test
