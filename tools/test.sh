#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every
# test headless; the widget tests on Qt's offscreen platform, the end-to-end
# test under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/tools/setup-debian.sh" --tests
# The prefix is that of the Debian package the tests build and check.
cmake -S "$root" -B "$root/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
      -DCMAKE_INSTALL_PREFIX=/usr > /dev/null
cmake --build "$root/build-tests" -j"$(nproc)"
cd "$root/build-tests"
ctest --output-on-failure -j2
