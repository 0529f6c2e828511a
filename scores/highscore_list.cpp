// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/highscore_list.h"

scores::Entries HighscoreLines;

namespace scores {

QByteArray makeEntry(const QByteArray &name, int score)
{
    QByteArray oneLine = name;
    // The CR LF pair is replaced first, so it becomes one blank rather than two: "Ann\r\nBo" with
    // score 7 gives "Ann Bo 7".
    oneLine.replace("\r\n", " ");
    oneLine.replace('\r', ' ');
    oneLine.replace('\n', ' ');
    return oneLine + ' ' + QByteArray::number(score);
}

Entries withNewEntry(const Entries &entries, const QByteArray &entry)
{
    Entries updated;
    updated[0] = entry;
    // Entry i takes entries[i-1], so entries[9] is dropped.
    for (int i = 1; i < entryCount; ++i)
        updated[size_t(i)] = entries[size_t(i - 1)];
    return updated;
}

// On a tie xWins is returned, which equals oWins anyway.
int bestScore(int xWins, int oWins) { return xWins < oWins ? oWins : xWins; }

} // namespace scores
