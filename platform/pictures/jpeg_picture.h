// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform::jpeg {

// Decodes the top-left corner of a JPEG picture, at most `visible` pixels of
// it: a control shows a picture from its top-left corner, clipped to its own
// size, so nothing beyond that is ever decoded. On a large baseline picture
// this costs a small fraction of a full decode.
//
// Throws EFOpenError ("Cannot open file "<absolute path>". <system text>")
// when the file cannot be opened or is not a regular file (a pipe, socket or
// device, also behind a link: never waited for), and EJPEGError ("JPEG
// error #<code>") when it is not a readable JPEG or would cost more to decode
// than any real picture: over 256 MB of memory, or a progressive picture of
// more than 500 scans or of scans that together cover too much.
//
// loadTopLeft keeps the corner of the last version of each file it decoded,
// known by one stat (device, inode, size, modification and change times to
// the nanosecond): loading an unchanged file again costs no decoding, and
// any change is decoded afresh. A failure is never kept: it shows again at
// every load that meets it. After a large decode the memory it used goes
// back to the system.
QImage loadTopLeft(const QString &fileName, QSize visible);

// How many files loadTopLeft has decoded so far (not counting the loads its
// cache answered), for tests and benchmarks.
quint64 decodedFiles();
QImage decodeTopLeft(const QByteArray &data, QSize visible);

} // namespace platform::jpeg
