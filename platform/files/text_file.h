// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Text files of 8-bit lines. Every step is checked; a failure throws
// EInOutError with the system's error code.
namespace text_file {

// Reads at most maxLines lines. A line ends at LF or CR LF (the break is not
// part of it) or at the end of the file. A line may be long, but when the
// lines have not ended after maxBytes the read stops with an error naming
// the file (EFBIG), so an endless file costs bounded memory and time. Fewer
// lines come back when the file is shorter. Anything but a regular file (a
// pipe, socket or device, also behind a link) is refused without waiting
// ("Not a regular file").
QList<QByteArray> readLines(const QString &path, int maxLines, qint64 maxBytes);

// Replaces the file with the lines, each followed by CR LF. The lines go to
// a temporary file in the same folder, which is flushed to disk and then
// renamed over the old file, so the file is always either wholly old or
// wholly new. A link is kept: the file it points to is replaced, in that
// file's folder. Where the folder takes no new file but the file itself may
// be written, or where InPlace is asked for, the file is rewritten in place:
// the room for the new content is reserved first (a full disk leaves the old
// content untouched), then it is written, flushed and synced; a crash in the
// middle of that write can still leave it half written. A file the user made
// read-only is refused with EACCES and left as it is, and so is anything but
// a regular file; the new file keeps the old one's permissions.
enum class Replace { Atomically, InPlace };
void replaceLines(const QString &path, const QList<QByteArray> &lines, Replace how = Replace::Atomically);

// Removes the temporary files that interrupted replaceLines of path left
// beside it (".<name>.XXXXXX", regular files only). Call it only while
// holding the file's FileLock, so that no running write loses its file.
void removeLeftovers(const QString &path);

// The file replaceLines writes for path: a link's target, else path, made
// absolute with the working folder.
QString writtenFile(const QString &path);

} // namespace text_file
} // namespace platform
