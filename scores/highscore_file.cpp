// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/highscore_file.h"

#include "platform/errors/exceptions.h"
#include "platform/files/file_lock.h"
#include "platform/files/folder_search.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

#include <algorithm>

namespace scores {
namespace {

const QString readName = QStringLiteral("highscores.txt");
const QString writeName = QStringLiteral("Highscores.txt");

QString existingFile()
{
    QStringList matches = platform::findEntries(platform::currentFolder(), readName);
    if (matches.isEmpty())
        return {};
    std::sort(matches.begin(), matches.end());
    return platform::absoluteFileName(matches.first());
}

} // namespace

QString highscoreFileToRead()
{
    const QString existing = existingFile();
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
    std::copy(lines.begin(), lines.end(), entries.begin());
    return entries;
}

void writeHighscoreFile(const Entries &entries)
{
    platform::text_file::replaceLines(highscoreFileToWrite(), QList<QByteArray>(entries.begin(), entries.end()));
}

void saveEntry(const QByteArray &entry)
{
    const QString file = highscoreFileToWrite();
    const platform::FileLock lock(platform::text_file::writtenFile(file));
    platform::text_file::removeLeftovers(file);
    // Another window may have saved since this one loaded: start from the
    // file as it is now, or, where it cannot be read, from the list here.
    Entries current = HighscoreLines;
    try {
        current = readHighscoreFile();
    } catch (const platform::EInOutError &) {
    }
    const Entries updated = withNewEntry(current, entry);
    // A lock on the file itself holds only while the file keeps its inode.
    platform::text_file::replaceLines(file, QList<QByteArray>(updated.begin(), updated.end()),
                                      lock.onFileItself() ? platform::text_file::Replace::InPlace
                                                          : platform::text_file::Replace::Atomically);
    HighscoreLines = updated;
}

} // namespace scores
