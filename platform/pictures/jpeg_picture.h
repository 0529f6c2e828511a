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
// when the file cannot be opened, and EJPEGError ("JPEG error #<code>") when
// it is not a readable JPEG.
QImage loadTopLeft(const QString &fileName, QSize visible);
QImage decodeTopLeft(const QByteArray &data, QSize visible);

} // namespace platform::jpeg
