// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/special_files.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Each QVERIFY that fails returns from this function only, and the caller's test is marked failed.
void makeSpecialFile(const PlayFolder &folder, const QString &kind, const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (kind == QLatin1String("pipe")) {
        QVERIFY(::mkfifo(bytes.constData(), 0600) == 0);
    } else if (kind == QLatin1String("link to pipe")) {
        // The pipe always gets the name "buis" in the play folder, so a folder can hold only one
        // "link to pipe".
        const QByteArray pipe = QFile::encodeName(folder.path(QStringLiteral("buis")));
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        QVERIFY(::symlink(pipe.constData(), bytes.constData()) == 0);
    } else if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The test requires the name to be shorter than sun_path. Since the address is
        // zero-initialised, a zero byte then ends the copied name.
        QVERIFY(size_t(bytes.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
        // The socket is closed right after binding. The bound name stays in the file system as a
        // socket file.
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        QVERIFY(bound);
    } else {
        // Any kind not named above, "device" among them, becomes a link to /dev/zero.
        QVERIFY(::symlink("/dev/zero", bytes.constData()) == 0);
    }
}


namespace {

// Writes 0xFF, the marker and then a two-byte big-endian length that counts its own two bytes. A
// body of 65 bytes gives a length of 67, written as 0x00 0x43.
void segment(QByteArray &bytes, unsigned char marker, const QByteArray &body)
{
    bytes += char(0xFF);
    bytes += char(marker);
    const int length = int(body.size()) + 2;
    bytes += char(length >> 8);
    bytes += char(length & 0xFF);
    bytes += body;
}

QByteArray scanHeader(int start, int end)
{
    QByteArray body;
    // Takes the first and last spectral index of the scan as start and end.
    body += char(1);                    // one component
    body += char(1) + QByteArray(1, 0); // component 1, tables 0 and 0
    body += char(start);
    body += char(end);
    body += char(0);                    // no successive approximation
    return body;
}

} // namespace

QByteArray jpegOfEmptyScans(int width, int height, int emptyScans)
{
    QByteArray bytes("\xFF\xD8", 2);
    segment(bytes, 0xDB, QByteArray(1, 0) + QByteArray(64, 1)); // quantisation table 0
    QByteArray frame;
    frame += char(8);
    // Height and width go in high byte first, so a width of 300 is written as 0x01 0x2C.
    frame += char(height >> 8);
    frame += char(height & 0xFF);
    frame += char(width >> 8);
    frame += char(width & 0xFF);
    frame += char(1);
    frame += char(1);
    frame += char(0x11);
    frame += char(0);
    segment(bytes, 0xC2, frame); // progressive
    // One code of one bit in each Huffman table: DC difference 0, AC end of block.
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0);
    segment(bytes, 0xC4, QByteArray(1, 0x00) + oneCode);
    segment(bytes, 0xC4, QByteArray(1, 0x10) + oneCode);
    // One scan over index 0 comes first, then emptyScans - 1 scans over indices 1 to 63. Any
    // emptyScans of 1 or less gives the first scan alone.
    segment(bytes, 0xDA, scanHeader(0, 0));
    for (int scan = 1; scan < emptyScans; ++scan)
        segment(bytes, 0xDA, scanHeader(1, 63));
    bytes += QByteArray("\xFF\xD9", 2);
    return bytes;
}
