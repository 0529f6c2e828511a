// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a screenshot of an X window and prints, for the end-to-end tests
// under a real X server, the colour of some of its pixels (X,Y) and, for
// named areas (NAME=X,Y,WIDTH,HEIGHT), the contrast ratio of WCAG 2 between
// an area's text and its background: the background is the area's most
// frequent colour, the text the colour in it that stands out most from that
// (the core of a glyph's strokes), printed as NAME RATIO TEXT BACKGROUND.
// Usage: grab-window WINDOW_ID OUTPUT.png [X,Y | NAME=X,Y,WIDTH,HEIGHT ...]
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <cstdio>

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in area with its background, printed.
void printContrast(const QImage &image, const QByteArray &name, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    QRgb text = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(it.key(), background) > contrast(text, background))
            text = it.key();
    std::printf("%s %.2f #%06x #%06x\n", name.constData(), contrast(text, background), text & 0xffffff,
                background & 0xffffff);
}

} // namespace
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: grab-window WINDOW_ID OUTPUT.png [X,Y | NAME=X,Y,W,H ...]\n");
        return 2;
    }
    const WId window = WId(QByteArray(argv[1]).toULongLong(nullptr, 0));
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot grab window %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        if (const QList<QByteArray> named = QByteArray(argv[i]).split('='); named.size() == 2) {
            const QList<QByteArray> n = named[1].split(',');
            printContrast(image, named[0],
                          QRect(n.value(0).toInt(), n.value(1).toInt(), n.value(2).toInt(), n.value(3).toInt())
                              .intersected(image.rect()));
            continue;
        }
        const QList<QByteArray> xy = QByteArray(argv[i]).split(',');
        const QColor colour = image.pixelColor(xy.value(0).toInt(), xy.value(1).toInt());
        std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
    }
    return 0;
}
