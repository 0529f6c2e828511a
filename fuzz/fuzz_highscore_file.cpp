// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the high-score file: reading never fails on a regular file,
// and after a save the ten entries read back exactly as saved.
#include "platform/errors/exceptions.h"
#include "scores/highscore_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static const bool inFolder = QDir::setCurrent(folder.path());
    if (!inFolder)
        std::abort();
    QFile::remove(QStringLiteral("Highscores.txt"));
    {
        QFile file(QStringLiteral("highscores.txt"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    const scores::Entries read = scores::readHighscoreFile();
    const scores::Entries saved = scores::withNewEntry(read, scores::makeEntry("Fuzz\r\nNaam", 7));
    scores::writeHighscoreFile(saved);
    if (scores::readHighscoreFile() != saved)
        std::abort();
    return 0;
}
