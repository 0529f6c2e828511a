#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the game and starts it in the play folder
# "speel/" of this checkout, with the demo tunes as its music folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/tools/setup-debian.sh"
cd "$root"
cmake --preset play > /dev/null
cmake --build --preset play -j"$(nproc)"
bash "$root/tools/prepare-play-folder.sh" "$root/speel" "$root/assets/pictures"
cd "$root/speel"
exec "$root/build/boter-kaas-en-eieren"
