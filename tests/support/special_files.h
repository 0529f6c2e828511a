// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/play_folder.h"

#include <QByteArray>
#include <QString>

// Puts what is not a regular file where a file is expected: kind "pipe" (a
// pipe without a writer), "link to pipe", "socket", or "device" (a link to
// the character device /dev/zero).
void makeSpecialFile(const PlayFolder &folder, const QString &kind, const QString &path);

// A progressive greyscale JPEG of width x height pixels made of a DC scan and
// emptyScans - 1 AC scans without data: a few bytes a scan, and a whole pass
// over the picture for the decoder at every one.
QByteArray jpegOfEmptyScans(int width, int height, int emptyScans);
