// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a screenshot of an X window and prints the colour of some of its
// pixels, for the end-to-end tests under a real X server.
// Usage: grab-window WINDOW_ID OUTPUT.png [X,Y ...]
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: grab-window WINDOW_ID OUTPUT.png [X,Y ...]\n");
        return 2;
    }
    const WId window = WId(QByteArray(argv[1]).toULongLong(nullptr, 0));
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot grab window %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const QList<QByteArray> xy = QByteArray(argv[i]).split(',');
        const QColor colour = image.pixelColor(xy.value(0).toInt(), xy.value(1).toInt());
        std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
    }
    return 0;
}
