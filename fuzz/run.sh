#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 30) on a copy of its seed corpus; any crash, leak or hang fails the run and
# leaves the input that caused it in fuzz/findings/. An input is a finding too
# when it takes over 5 seconds or the process grows past 1 GB: slow and greedy
# inputs (a picture of thousands of empty scans took 19 s) are faults here.
# Runs of 5 minutes or more also start from fuzz/crafted/: inputs made to be
# costly, each a mutation of which costs up to the decoder's bounds, so that
# a short run spends its time on breadth instead.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$root/build-fuzz"

CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBKE_FUZZ=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DBKE_UNITY_LIBRARIES=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" --target fuzz_highscore_file fuzz_jpeg_picture fuzz_music_listing -j"$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/fuzz/findings"
status=0
for target in highscore_file jpeg_picture music_listing; do
    mkdir -p "$work/$target"
    cp -r "$root/fuzz/corpus/$target/." "$work/$target/"
    if (( seconds >= 300 )) && [[ -d "$root/fuzz/crafted/$target" ]]; then
        cp -r "$root/fuzz/crafted/$target/." "$work/$target/"
    fi
    echo "== fuzz_$target for ${seconds}s =="
    if ! (cd "$work" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 \
          "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
          -print_final_stats=1 -artifact_prefix="$root/fuzz/findings/$target-" "$work/$target" \
          > "$work/$target.log" 2>&1); then
        tail -n 40 "$work/$target.log"
        status=1
    else
        grep -E '^stat::number_of_executed_runs|^Done' "$work/$target.log" || true
    fi
done
exit $status
