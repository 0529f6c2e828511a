// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a move costs with a large "x.jpg", baseline and progressive: the
// first move with a picture (its corner decoded), every later move (one
// stat), and a full decode of the same picture; and the resident memory
// before and after decoding a progressive photo, to show it comes back.
#include "platform/pictures/jpeg_picture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

QString savePicture(const QTemporaryDir &dir, const char *name, bool progressive)
{
    QImage picture(4000, 3000, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x % 256, y % 256, (x ^ y) % 256));
    const QString path = dir.filePath(QString::fromLatin1(name));
    QImageWriter writer(path, "JPG");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture))
        std::exit(1);
    return path;
}

// A new modification time: the next load decodes the file again.
void touch(const QString &path, int round)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {1700000000 + round, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

void measure(const char *kind, const QString &path)
{
    const QSize cell(81, 81);
    const auto perCall = [](int rounds, const auto &call) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            call(i);
        return double(timer.nsecsElapsed()) / 1e6 / rounds;
    };
    platform::jpeg::loadTopLeft(path, cell); // warm the file cache
    const double first = perCall(5, [&](int i) {
        touch(path, i);
        platform::jpeg::loadTopLeft(path, cell);
    });
    const double later = perCall(1000, [&](int) { platform::jpeg::loadTopLeft(path, cell); });
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const double full = perCall(3, [&](int) { platform::jpeg::decodeTopLeft(bytes, QSize(4000, 3000)); });
    std::printf("4000x3000 %s x.jpg: the first move %.2f ms, every later move %.3f ms, a full decode %.1f ms\n",
                kind, first, later, full);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTemporaryDir dir;
    const QString baseline = savePicture(dir, "baseline.jpg", false);
    const QString progressive = savePicture(dir, "progressive.jpg", true);
    measure("baseline", baseline);

    const double before = residentMb();
    measure("progressive", progressive);
    const double after = residentMb();
    std::printf("resident memory: %.0f MB before the progressive 12-megapixel decodes, %.0f MB after them\n",
                before, after);
    return 0;
}
