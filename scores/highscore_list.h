// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <array>

namespace scores {

inline constexpr int entryCount = 10;
using Entries = std::array<QByteArray, entryCount>;

// The entry a save makes: the name as typed, one blank, the score in
// decimal. A line break in the name (pasted) becomes a blank, so that an
// entry is always one line of the file.
QByteArray makeEntry(const QByteArray &name, int score);

// The list after a save: the new entry first, the others one down, the
// oldest dropped.
Entries withNewEntry(const Entries &entries, const QByteArray &entry);

// The score a save records: the better of the two win counts.
int bestScore(int xWins, int oWins);

} // namespace scores

// The ten most recently saved entries, the newest first; never-filled ones
// are empty.
extern scores::Entries HighscoreLines;
