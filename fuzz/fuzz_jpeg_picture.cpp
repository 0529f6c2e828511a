// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as "x.jpg": either a picture of at most one cell (81 x 81) or
// the decoder's error, never a crash, a hang or a leak.
#include "platform/errors/exceptions.h"
#include "platform/pictures/jpeg_picture.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QImage picture = platform::jpeg::decodeTopLeft(bytes, QSize(81, 81));
        if (picture.width() > 81 || picture.height() > 81)
            std::abort();
    } catch (const platform::EJPEGError &) {
    }
    return 0;
}
