#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the Debian package in a build folder of
# its own (build-package/, from the "package" CMake preset, so that no
# setting of the play or test builds can reach it) and prints the path of
# the .deb; its debug symbols are in the .ddeb beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/tools/setup-debian.sh" --package >&2
cd "$root"
cmake --preset package > /dev/null
cmake --build --preset package -j"$(nproc)" >&2
out="$root/build-package/packages"
rm -rf "$out"
(cd "$root/build-package" && cpack -G DEB -B "$out" > "$root/build-package/cpack.log" 2>&1) \
    || { cat "$root/build-package/cpack.log" >&2; exit 1; }
ls "$out"/*.deb
