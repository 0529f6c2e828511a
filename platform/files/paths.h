// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Paths as the disk holds them. Every path the game builds starts here, so
// that a folder whose name is not valid UTF-8 (an old archive's Latin-1
// name, say) keeps its exact bytes: the names are decoded with
// decodeFileName and handed back to the system with systemPath (or
// encodeFileName), never through Qt's own file-name conversion.
//
// The game's files are found in the folder it started in, whatever happens
// to that folder's name: a path inside the working folder goes to the
// system relative to it, so it reaches that folder also when it has been
// removed (then nothing can be opened or made there, and nowhere else
// either), renamed, or when its whole name is longer than the system takes.
// Nothing here fails: a working folder whose name cannot be had gives an
// empty path.
namespace platform {

// The working folder's name, byte for byte. Once removed, the name it had.
QString currentFolder();

// Whether the working folder has been removed while the game ran.
bool currentFolderRemoved();

// The message that a removed working folder gives in place of a file's
// "File not found": it names the folder, in the window's language.
QString removedFolderText();

// name itself when it starts with '/', else name in the working folder.
QString absoluteFileName(const QString &name);

// What the system is given for path: relative to the working folder when
// path lies in it ("." for the folder itself), else path's own bytes.
QByteArray systemPath(const QString &path);

// The text before the last '/' ("/" for a file in the root), and after it.
QString folderOf(const QString &path);
QString fileNameOf(const QString &path);

// Where a link leads in the end: the file a write through path must
// replace. path itself when it is no link; a dangling link's last target
// (which a write then makes).
QString linkTarget(const QString &path);

} // namespace platform
