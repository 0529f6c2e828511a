#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry and the AppStream metadata pass their validators.
# Usage: test_desktop_files.sh PACKAGING_FOLDER
set -euo pipefail
folder=$1
desktop-file-validate "$folder/nl.kaasmakers.boterkaaseneieren.desktop"
appstreamcli validate --no-net --pedantic "$folder/nl.kaasmakers.boterkaaseneieren.metainfo.xml"
echo "1 passed, 0 failed"
