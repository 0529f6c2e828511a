#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Finishes the debug-symbols package CPack made, the way Debian's own are:
# its md5sums list the files by their place in the package (CPack 3.25
# writes its build folder's path there), and its documentation folder is a
# link to the game's, whose copyright and changelog it shares.
# Usage: finish-dbgsym.sh PACKAGE.ddeb MAIN_PACKAGE_NAME
set -euo pipefail
ddeb=$1 main=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb -R "$ddeb" "$work/root"
package=$(dpkg-deb -f "$ddeb" Package)
mkdir -p "$work/root/usr/share/doc"
ln -sfn "$main" "$work/root/usr/share/doc/$package"
find "$work/root/usr/lib/debug" -type f -exec chmod 0644 {} +
(cd "$work/root" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
chmod 0644 "$work/root/DEBIAN/md5sums"
dpkg-deb --root-owner-group -Zxz -b "$work/root" "$ddeb" > /dev/null
