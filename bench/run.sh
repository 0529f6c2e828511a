#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmarks in release mode and prints each figure. The window
# figures run under Xvfb (xvfb-run and xdotool).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
      -DMUSIC_FOLDER="$root/assets/muziek/" > /dev/null
cmake --build "$build" --target boter-kaas-en-eieren bench-jpeg bench-listing bench-rounds \
      bench-bare-window -j"$(nproc)" > /dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
QT_QPA_PLATFORM=offscreen "$build/bench/bench-jpeg"
QT_QPA_PLATFORM=offscreen "$build/bench/bench-listing"
QT_QPA_PLATFORM=offscreen "$build/bench/bench-rounds"
xvfb-run -a -s "-screen 0 1400x800x24 -noreset" bash "$root/bench/launch.sh" "$build/boter-kaas-en-eieren" \
    "$build/bench/bench-bare-window" "$root/assets/pictures"
