// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "music/music_folder.h"

#include "platform/files/folder_search.h"
#include "platform/files/paths.h"

#include <QDir>

// BKE_MUSIC_FOLDER is fixed at build time; an absolute value is returned unchanged, and only a
// relative one is resolved against workingFolder.
QString musicFolderFor(const QString &workingFolder)
{
    const QString built = QString::fromUtf8(BKE_MUSIC_FOLDER);
    if (QDir::isAbsolutePath(built))
        return built;
    // A relative folder is joined to workingFolder and cleaned, e.g. "music" in "/home/x/game"
    // gives "/home/x/game/music/"; cleanPath drops any trailing slash, so one is appended.
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(built)) + QLatin1Char('/');
}

// Resolved once during static initialisation, against the folder current at that moment.
QString MusicFolder = musicFolderFor(platform::currentFolder());

QStringList ListMp3Files(const QString &folder)
{
    return platform::findEntries(folder, QStringLiteral("*.mp3"));
}
