// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the game's pictures: the two turn pictures, the music button's
// glyph, the program icon, and the default "x.jpg" and "o.jpg" for a play
// folder. Usage: make-pictures OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

QImage canvas(int width, int height, QColor background)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(background);
    return image;
}

void outline(QPainter &p, QColor fill, qreal width = 1.2)
{
    p.setPen(QPen(Qt::black, width));
    p.setBrush(fill);
}

// A mouse standing in front of a large black X.
QImage turnPictureX()
{
    QImage image = canvas(82, 75, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 11, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(8, 6, 74, 69);
    p.drawLine(74, 6, 8, 69);
    outline(p, QColor(40, 40, 40));
    p.drawEllipse(QRectF(18, 6, 18, 18));  // ears
    p.drawEllipse(QRectF(46, 6, 18, 18));
    p.drawEllipse(QRectF(26, 16, 30, 28)); // head
    outline(p, QColor(250, 214, 170));
    p.drawEllipse(QRectF(31, 26, 20, 17)); // face
    outline(p, Qt::white, 0.8);
    p.drawEllipse(QRectF(35, 27, 5, 7));
    p.drawEllipse(QRectF(42, 27, 5, 7));
    outline(p, Qt::black, 0.8);
    p.drawEllipse(QRectF(40, 35, 3, 3));   // nose
    outline(p, QColor(220, 30, 30));
    p.drawRoundedRect(QRectF(30, 44, 22, 16), 5, 5); // shorts
    outline(p, QColor(250, 210, 40));
    p.drawEllipse(QRectF(25, 62, 13, 8));  // shoes
    p.drawEllipse(QRectF(44, 62, 13, 8));
    return image;
}

// A duck in a sailor's cap standing in a large black ring.
QImage turnPictureO()
{
    QImage image = canvas(83, 76, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 6, 67, 64));
    outline(p, Qt::white);
    p.drawEllipse(QRectF(29, 34, 26, 28)); // body
    p.drawEllipse(QRectF(30, 16, 23, 21)); // head
    outline(p, QColor(30, 60, 170));
    p.drawRect(QRectF(31, 42, 22, 9));     // sailor shirt
    p.drawChord(QRectF(31, 10, 21, 14), 0, 180 * 16); // cap
    outline(p, QColor(250, 160, 30));
    p.drawEllipse(QRectF(45, 26, 14, 7));  // beak
    p.drawEllipse(QRectF(28, 60, 12, 6));  // feet
    p.drawEllipse(QRectF(44, 60, 12, 6));
    outline(p, Qt::black, 0.5);
    p.drawEllipse(QRectF(44, 21, 3, 4));   // eye
    return image;
}

// A white rabbit leaping from a black top hat, on silver.
QImage glyph()
{
    QImage image = canvas(20, 20, QColor(192, 192, 192));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(5, 11, 9, 7);                 // hat
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(3, 17, 13, 2);                // brim
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(7, 5, 6, 7));        // rabbit
    p.drawRect(8, 1, 1, 5);                  // ears
    p.drawRect(11, 1, 1, 5);
    p.setBrush(Qt::red);
    p.drawRect(2, 4, 1, 1);
    p.setBrush(Qt::cyan);
    p.drawRect(16, 3, 1, 1);
    p.setBrush(Qt::yellow);
    p.drawRect(15, 9, 1, 1);
    p.end();
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return indexed;
}

// A cartoon face with large white eyes and a wide-open mouth, drawn on a
// 32-pixel grid and scaled to `size`.
QImage icon(int size = 32)
{
    QImage image = canvas(size, size, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    outline(p, QColor(240, 140, 30), 1.5);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    outline(p, Qt::white, 1.2);
    p.drawEllipse(QRectF(7, 7, 8, 10));
    p.drawEllipse(QRectF(17, 7, 8, 10));
    outline(p, Qt::black, 0.5);
    p.drawEllipse(QRectF(10, 11, 3, 4));
    p.drawEllipse(QRectF(20, 11, 3, 4));
    outline(p, QColor(110, 55, 20), 1.2);
    p.drawEllipse(QRectF(10, 19, 12, 9));
    p.end();
    return size == 32 ? image.convertToFormat(QImage::Format_Indexed8) : image;
}

QImage mark(bool cross)
{
    QImage image = canvas(81, 81, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (cross) {
        p.setPen(QPen(QColor(200, 20, 40), 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(16, 16, 65, 65);
        p.drawLine(65, 16, 16, 65);
    } else {
        p.setPen(QPen(QColor(20, 60, 200), 11));
        p.drawEllipse(QRectF(15, 15, 51, 51));
    }
    return image;
}

bool save(const QImage &image, const QDir &folder, const char *name, const char *format, int quality = -1)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QImage out = image;
    if (qstrcmp(format, "JPG") == 0)
        out = image.convertToFormat(QImage::Format_RGB888);
    if (!out.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool ok = save(turnPictureX(), folder, "turn_x.jpg", "JPG", 92)
                    && save(turnPictureO(), folder, "turn_o.jpg", "JPG", 92)
                    && save(glyph(), folder, "glyph.bmp", "BMP")
                    && save(icon(), folder, "icon.png", "PNG")
                    && save(mark(true), folder, "x.jpg", "JPG", 92)
                    && save(mark(false), folder, "o.jpg", "JPG", 92);
    if (!ok)
        return 1;
    // The desktop's icon theme: assets/icons/<size>x<size>.png beside the pictures.
    QDir icons(folder.filePath(QStringLiteral("../icons")));
    icons.mkpath(QStringLiteral("."));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QByteArray name = QByteArray::number(size) + "x" + QByteArray::number(size) + ".png";
        if (!save(icon(size), icons, name.constData(), "PNG"))
            return 1;
    }
    return 0;
}
