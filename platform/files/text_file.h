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
// part of it) or at the end of the file; lines have no length limit. Fewer
// lines come back when the file is shorter.
QList<QByteArray> readLines(const QString &path, int maxLines);

// Replaces the file with the lines, each followed by CR LF. The lines go to
// a temporary file in the same folder, which is flushed to disk and then
// renamed over the old file, so the file is always either wholly old or
// wholly new. A file the user made read-only is refused with EACCES and left
// as it is; the new file keeps the old one's permissions.
void replaceLines(const QString &path, const QList<QByteArray> &lines);

} // namespace text_file
} // namespace platform
