// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/highscore_file.h"

#include "platform/files/folder_search.h"
#include "platform/files/text_file.h"

#include <QDir>

#include <algorithm>

namespace scores {
namespace {

const QString readName = QStringLiteral("highscores.txt");
const QString writeName = QStringLiteral("Highscores.txt");

QString existingFile()
{
    QStringList matches = platform::findEntries(QDir::currentPath(), readName);
    if (matches.isEmpty())
        return {};
    std::sort(matches.begin(), matches.end());
    return QDir::current().absoluteFilePath(matches.first());
}

} // namespace

QString highscoreFileToRead()
{
    const QString existing = existingFile();
    return existing.isEmpty() ? QDir::current().absoluteFilePath(readName) : existing;
}

QString highscoreFileToWrite()
{
    const QString existing = existingFile();
    return existing.isEmpty() ? QDir::current().absoluteFilePath(writeName) : existing;
}

Entries readHighscoreFile()
{
    const QList<QByteArray> lines = platform::text_file::readLines(highscoreFileToRead(), entryCount);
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
    const Entries updated = withNewEntry(HighscoreLines, entry);
    writeHighscoreFile(updated);
    HighscoreLines = updated;
}

} // namespace scores
