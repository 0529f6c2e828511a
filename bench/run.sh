#!/usr/bin/env bash
# Builds the benchmarks in release mode and prints each figure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" --target bench-jpeg bench-listing -j"$(nproc)" > /dev/null
export QT_QPA_PLATFORM=offscreen
"$build/bench/bench-jpeg"
"$build/bench/bench-listing"
