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
    captionColour_ = color;
    applyColours();
}

void Button::setFace(const QColor &face)
{
    face_ = face;
    applyColours();
}

void Button::applyColours()
{
    // Caption and face come from one scheme: both fixed, or both the
    // desktop's (a fixed caption on the desktop's face would be black on a
    // dark desktop's dark face).
    if (!face_.isValid())
        return;
    QPalette p = palette();
    p.setColor(QPalette::Button, face_);
    if (captionColour_.isValid())
        p.setColor(QPalette::ButtonText, captionColour_);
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
    setFace(face);
}

} // namespace platform
