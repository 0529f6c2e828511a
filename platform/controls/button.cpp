// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/button.h"

#include <QBitmap>
#include <QKeyEvent>

namespace platform {

Button::Button(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this] { fire(onClick); });
}

void Button::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

GlyphButton::GlyphButton(QWidget *parent) : Button(parent) {}

void GlyphButton::setGlyph(const QImage &glyph)
{
    if (glyph.isNull())
        return;
    const QColor face = glyph.pixelColor(0, glyph.height() - 1);
    QPixmap pixmap = QPixmap::fromImage(glyph);
    pixmap.setMask(pixmap.createMaskFromColor(face));
    setIcon(QIcon(pixmap));
    setIconSize(glyph.size());
    QPalette p = palette();
    p.setColor(QPalette::Button, face);
    setPalette(p);
}

} // namespace platform
