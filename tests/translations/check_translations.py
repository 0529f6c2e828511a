#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails while a text of the game has no finished translation: runs lupdate
over the translated sources into a copy of each .ts file, so that a text
added to the code and not yet in the .ts file shows as unfinished too, and
checks every message. Prints each fault and 'N passed, N failed'.
Usage: check_translations.py LUPDATE TS_FILE... -- SOURCE..."""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

arguments = sys.argv[1:]
split = arguments.index('--')
lupdate, ts_files, sources = arguments[0], arguments[1:split], arguments[split + 1:]
passed = failed = 0

with tempfile.TemporaryDirectory() as work:
    for ts_file in ts_files:
        copy = os.path.join(work, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, '-no-obsolete', '-locations', 'none', *sources, '-ts', copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(f'FAIL: lupdate: {run.stderr}', file=sys.stderr)
            failed += 1
            continue
        language = ElementTree.parse(ts_file).getroot().get('language')
        for context in ElementTree.parse(copy).getroot().iter('context'):
            name = context.findtext('name')
            for message in context.iter('message'):
                source = message.findtext('source')
                translation = message.find('translation')
                kind = translation.get('type') if translation is not None else 'missing'
                text = (translation.text or '') if translation is not None else ''
                if kind in ('unfinished', 'missing', 'vanished', 'obsolete') or not text.strip():
                    print(f'FAIL: {os.path.basename(ts_file)}: [{name}] "{source}" has no finished '
                          f'{language} translation ({kind or "empty"}); run the update_translations target '
                          'and translate it in Qt Linguist', file=sys.stderr)
                    failed += 1
                else:
                    passed += 1
                if source and source.count('&') != text.count('&'):
                    print(f'FAIL: [{name}] "{source}": the translation "{text}" keeps no accelerator',
                          file=sys.stderr)
                    failed += 1

print(f'{passed} passed, {failed} failed')
sys.exit(1 if failed else 0)
