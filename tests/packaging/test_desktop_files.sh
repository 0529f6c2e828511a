#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators.
# Usage: test_desktop_files.sh PACKAGING_FOLDER
set -euo pipefail
folder=$1
desktop-file-validate "$folder/nl.kaasmakers.boterkaaseneieren.desktop"
appstreamcli validate --no-net --pedantic "$folder/nl.kaasmakers.boterkaaseneieren.metainfo.xml"
echo "1 passed, 0 failed"
