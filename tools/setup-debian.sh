#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages needed to build and run the game; with
# --package also those to build its Debian package, with --tests those to
# run its tests too. Packages already there are skipped; apt-get runs
# through sudo when not root.
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libjpeg62-turbo-dev
       libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev)
runtime=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa
         fonts-urw-base35 fonts-dejavu-core)
package=(dpkg-dev file binutils)
tests=(xvfb xauth xdotool desktop-file-utils appstream clang libclang-rt-14-dev
       lintian reuse "${package[@]}"
       python3 at-spi2-core python3-pyatspi orca dbus-x11 openbox
       qt6-gtk-platformtheme gnome-themes-extra
       qt6-wayland sway wayvnc wtype grim)

wanted=("${build[@]}" "${runtime[@]}")
case "${1:-}" in
    --tests) wanted+=("${tests[@]}") ;;
    --package) wanted+=("${package[@]}") ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if (( ${#missing[@]} == 0 )); then
    exit 0
fi

as_root=()
if (( EUID != 0 )); then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
