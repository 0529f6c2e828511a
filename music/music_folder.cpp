// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "music/music_folder.h"

#include "platform/files/folder_search.h"

QString MusicFolder = QString::fromUtf8(BKE_MUSIC_FOLDER);

QStringList ListMp3Files(const QString &folder)
{
    return platform::findEntries(folder, QStringLiteral("*.mp3"));
}
