// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The folder whose MP3 files the music corner lists: an absolute path ending
// in "/". It is fixed when the program is built, either as an absolute
// folder or as one relative to the folder the program starts in, which is
// then resolved once at start, so that messages show the whole path. Tests
// point it at a folder of their own.
extern QString MusicFolder;

// The built-in folder, relative ones resolved against workingFolder.
QString musicFolderFor(const QString &workingFolder);

// The names (without folder) of the entries of folder that match "*.mp3"
// with letter case ignored: files, folders and hidden entries alike, sorted
// with letter case ignored. A missing or unreadable folder gives none.
QStringList ListMp3Files(const QString &folder);
