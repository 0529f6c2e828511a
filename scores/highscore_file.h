// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/highscore_list.h"

#include <QString>

// The high-score file in the working folder: ten lines, each an entry and
// CR LF. It is read as "highscores.txt" and written as "Highscores.txt", and
// both are one file: an existing entry whose name equals "highscores.txt"
// with letter case ignored is the file (the first in byte order when there
// are several); a save with none creates "Highscores.txt".
namespace scores {

QString highscoreFileToRead();
QString highscoreFileToWrite();

// No list of ten entries comes near this; a file whose ten lines have not
// ended by then is refused (an endless file, a link to /dev/zero).
inline constexpr qint64 maxHighscoreFileBytes = 32LL * 1024 * 1024;

// The first ten lines; a shorter file leaves the remaining entries empty.
// Throws EInOutError: also for anything but a regular file, and for a file
// whose ten lines do not end within maxHighscoreFileBytes.
Entries readHighscoreFile();

// Replaces the file with the ten entries, all or nothing. Throws EInOutError.
void writeHighscoreFile(const Entries &entries);

// Saves a new entry, safe against other programs and accounts saving to the
// same file (text_file::updateLines): under the file's lock it reads the
// list from the file again (the list in memory where the file was just made
// or holds no list), puts the entry first, writes the file and lets go. Only
// once the file holds it does HighscoreLines become what was written. Throws
// EInOutError naming the file, leaving file and list as they were.
void saveEntry(const QByteArray &entry);

} // namespace scores
