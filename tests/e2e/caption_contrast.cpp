// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a screenshot of an X window and prints, for each named area of it,
// the contrast ratio of WCAG 2 between its text and its background: the
// background is the area's most frequent colour, the text the colour in it
// that stands out most from that (the core of a glyph's strokes).
// Usage: caption-contrast WINDOW_ID OUTPUT.png NAME=X,Y,WIDTH,HEIGHT ...
// Prints: NAME RATIO TEXT_COLOUR BACKGROUND_COLOUR, one area a line.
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

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: caption-contrast WINDOW_ID OUTPUT.png NAME=X,Y,W,H ...\n");
        return 2;
    }
    const WId window = WId(QByteArray(argv[1]).toULongLong(nullptr, 0));
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot grab window %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const QList<QByteArray> nameAndArea = QByteArray(argv[i]).split('=');
        const QList<QByteArray> numbers = nameAndArea.value(1).split(',');
        const QRect area = QRect(numbers.value(0).toInt(), numbers.value(1).toInt(), numbers.value(2).toInt(),
                                 numbers.value(3).toInt()).intersected(image.rect());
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
        std::printf("%s %.2f #%06x #%06x\n", nameAndArea.value(0).constData(), contrast(text, background),
                    text & 0xffffff, background & 0xffffff);
    }
    return 0;
}
