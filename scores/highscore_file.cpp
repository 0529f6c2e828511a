// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/highscore_file.h"

#include "platform/errors/exceptions.h"
#include "platform/files/folder_search.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

#include <algorithm>

namespace scores {
namespace {

const QString readName = QStringLiteral("highscores.txt");
// A search finds the file by readName. writeName is used only when no match exists, so a first
// save creates "Highscores.txt".
const QString writeName = QStringLiteral("Highscores.txt");

QString existingFile()
{
    QStringList matches = platform::findEntries(platform::currentFolder(), readName);
    if (matches.isEmpty())
        return {};
    // Sorting makes the choice stable when several entries match: the first string in sorted order
    // wins. With no match the result is empty.
    std::sort(matches.begin(), matches.end());
    return platform::absoluteFileName(matches.first());
}

} // namespace

QString highscoreFileToRead()
{
    const QString existing = existingFile();
    // With no existing file, both functions return an absolute path in the current folder, but
    // under different names.
    return existing.isEmpty() ? platform::absoluteFileName(readName) : existing;
}

QString highscoreFileToWrite()
{
    const QString existing = existingFile();
    return existing.isEmpty() ? platform::absoluteFileName(writeName) : existing;
}

Entries readHighscoreFile()
{
    const QList<QByteArray> lines = platform::text_file::readLines(highscoreFileToRead(), entryCount,
                                                                   maxHighscoreFileBytes);
    Entries entries;
    // readLines is given entryCount as its limit. A shorter result leaves the remaining entries
    // default-constructed, which means empty.
    std::copy(lines.begin(), lines.end(), entries.begin());
    return entries;
}

void writeHighscoreFile(const Entries &entries)
{
    platform::text_file::replaceLines(highscoreFileToWrite(), QList<QByteArray>(entries.begin(), entries.end()));
}

void saveEntry(const QByteArray &entry)
{
    Entries updated;
    // Another window may have saved since this one loaded: start from the
    // file as it is now, or, where it was just made or is no list, from the
    // list here.
    platform::text_file::updateLines(
        highscoreFileToWrite(), entryCount, maxHighscoreFileBytes,
        [&](const std::optional<QList<QByteArray>> &current) {
            // The list in memory is the fallback, used only when the callback receives no list
            // from the file.
            Entries base = HighscoreLines;
            if (current) {
                base = Entries();
                std::copy(current->begin(), current->end(), base.begin());
            }
            updated = withNewEntry(base, entry);
            return QList<QByteArray>(updated.begin(), updated.end());
        });
    // This runs only if updateLines returns. A throw leaves HighscoreLines as it was.
    HighscoreLines = updated;
}

} // namespace scores
