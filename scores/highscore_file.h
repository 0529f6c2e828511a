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

// The first ten lines; a shorter file leaves the remaining entries empty.
// Throws EInOutError.
Entries readHighscoreFile();

// Replaces the file with the ten entries, all or nothing. Throws EInOutError.
void writeHighscoreFile(const Entries &entries);

// Saves a new entry: the file gets the current list with the entry first,
// and only once the file holds it does HighscoreLines change. Throws
// EInOutError, leaving the list as it was.
void saveEntry(const QByteArray &entry);

} // namespace scores
