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

# The prefix is that of the Debian package the tests build and check.
cmake -S "$root" -B "$root/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
      -DBKE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr > /dev/null
cmake --build "$root/build-tests" -j"$jobs"

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
      -DBKE_SANITIZE=ON -DBKE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr > /dev/null
cmake --build "$root/build-sanitize" -j"$jobs"

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer) =="
(cd "$root/build-sanitize" && ctest --output-on-failure -j2 -LE packaging)

echo "== Fuzzing, 30 seconds a target =="
bash "$root/fuzz/run.sh" 30

echo "== Tests =="
cd "$root/build-tests"
ctest --output-on-failure -j2
