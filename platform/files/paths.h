// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Paths as the disk holds them. Every path the game builds starts here, so
// that a folder whose name is not valid UTF-8 (an old archive's Latin-1
// name, say) keeps its exact bytes: the names are decoded with
// decodeFileName and handed back to the system with encodeFileName, never
// through Qt's own file-name conversion. Nothing here fails: a working
// folder that cannot be read gives an empty path.
namespace platform {

// The process's working folder, byte for byte.
QString currentFolder();

// name itself when it starts with '/', else name in the working folder.
QString absoluteFileName(const QString &name);

// The text before the last '/' ("/" for a file in the root), and after it.
QString folderOf(const QString &path);
QString fileNameOf(const QString &path);

// Where a link leads in the end: the file a write through path must
// replace. path itself when it is no link; a dangling link's last target
// (which a write then makes).
QString linkTarget(const QString &path);

} // namespace platform
