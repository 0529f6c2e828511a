// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Folders pass as well as regular files; callers refuse folders themselves.
bool acceptable(const struct stat &info) { return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode); }

// The length of the valid UTF-8 sequence at bytes[i], or 0.
int validSequence(const QByteArray &bytes, qsizetype i)
{
    // The cast to unsigned makes bytes from 0x80 upward compare as large values.
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t min = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    // min is the smallest code point for each length, so overlong forms fail: C0 80 decodes to 0,
    // below 0x80.
    if ((lead & 0xE0) == 0xC0) {
        length = 2; min = 0x80; code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3; min = 0x800; code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4; min = 0x10000; code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is invalid.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // This rejects overlong forms, values above U+10FFFF and surrogates: ED A0 80 decodes to D800.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

OpenedFile openForReading(const QByteArray &path)
{
    OpenedFile opened;
    // A socket cannot be opened at all and a device may wait: look first.
    struct stat before {};
    // A stat failure falls through to open, which then reports the error itself.
    if (::stat(path.constData(), &before) == 0 && !acceptable(before)) {
        opened.notRegular = true;
        return opened;
    }
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer.
    opened.fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened.fd < 0) {
        opened.error = errno;
        return opened;
    }
    // The file may have been swapped since the look: decide on what opened.
    // (errno is set only by a failing fstat; it may hold an older error.)
    if (::fstat(opened.fd, &opened.info) != 0)
        opened.error = errno;
    else if (!acceptable(opened.info))
        opened.notRegular = true;
    if (opened.error != 0 || opened.notRegular) {
        ::close(opened.fd);
        opened.fd = -1;
        return opened;
    }
    // Non-blocking mode is cleared so that later reads wait normally. If F_GETFL fails, the flag
    // stays set.
    const int flags = ::fcntl(opened.fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(opened.fd, F_SETFL, flags & ~O_NONBLOCK);
    return opened;
}

bool isRegularFile(const QByteArray &path)
{
    struct stat info {};
    // stat follows links, so a link to a regular file counts.
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString decodeFileName(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = validSequence(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        // Valid runs are copied in one piece. Each invalid byte, always 0x80 or more, becomes
        // 0xDC00 plus the byte: Latin-1 0xE9 becomes U+DCE9.
        name += QString::fromUtf8(bytes.constData() + start, i - start);
        name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
        start = ++i;
    }
    name += QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
    return name;
}

QByteArray encodeFileName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A unit in range that follows a high surrogate belongs to a pair and is left to toUtf8.
        const bool standIn = unit >= 0xDC80 && unit <= 0xDCFF
                             && (i == 0 || !name[i - 1].isHighSurrogate());
        if (!standIn)
            continue;
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        // This is the reverse mapping: U+DCE9 gives back byte 0xE9.
        bytes += char(unit - 0xDC00);
        start = i + 1;
    }
    bytes += QStringView(name).mid(start).toUtf8();
    return bytes;
}

// A fixed English text, not passed through translate.
QString notRegularFileText() { return QStringLiteral("Not a regular file"); }

} // namespace platform
