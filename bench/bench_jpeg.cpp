// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a move costs with a large "x.jpg": the top-left corner a cell shows
// against a full decode of the same 4000 x 3000 baseline picture.
#include "platform/pictures/jpeg_picture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.jpg"));
    QImage picture(4000, 3000, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x % 256, y % 256, (x ^ y) % 256));
    if (!picture.save(path, "JPG", 90))
        return 1;

    const auto timeMs = [&](QSize visible, int rounds) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            platform::jpeg::loadTopLeft(path, visible);
        return double(timer.nsecsElapsed()) / 1e6 / rounds;
    };
    timeMs(QSize(81, 81), 3); // warm the file cache
    const double corner = timeMs(QSize(81, 81), 50);
    const double full = timeMs(QSize(4000, 3000), 5);
    std::printf("4000x3000 baseline x.jpg: a move decodes %.2f ms, a full decode takes %.1f ms (%.0fx)\n",
                corner, full, full / corner);
    return 0;
}
