// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace platform {

// Files that players control are opened through here, so that nothing they
// put in a file's place can stall the window: the open never blocks (a pipe
// without a writer, a device), and anything but a regular file or a folder,
// also behind a link, is refused before a byte is read.
struct OpenedFile {
    int fd = -1;        // open for reading, blocking again; -1 on failure
    int error = 0;      // errno of the failure, or 0
    bool notRegular = false; // refused: a pipe, socket or device
    struct stat info {};     // the opened file's (or folder's) status
};

// Opens path for reading. A folder opens (callers refuse it their own way);
// the caller closes fd.
OpenedFile openForReading(const QByteArray &path);

// Whether path names a regular file, following links; never blocks.
bool isRegularFile(const QByteArray &path);

// File names as the disk holds them: every byte sequence, valid UTF-8 or
// not, round-trips through a QString. Bytes that are not valid UTF-8 become
// the code points U+DC80 to U+DCFF (which valid UTF-8 never yields), so a
// name shows with stand-in characters and still opens the file it names.
QString decodeFileName(const QByteArray &bytes);
QByteArray encodeFileName(const QString &name);

// The system's text for the refusal of a file that is not regular.
QString notRegularFileText();

} // namespace platform
