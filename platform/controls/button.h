// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/event_guard.h"

#include <QPushButton>

namespace platform {

// A push button. "&" in its caption marks the accelerator letter: Alt and the
// letter click it from anywhere in the window. A focused button takes Enter
// and Space as its own click. Its face is the desktop's button face, and
// then its caption is the desktop's button text, whatever colour it is
// given; a caption colour holds on a face of fixed colour (setFace), so that
// caption and face always come from one colour scheme.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent);

    void setTextColor(const QColor &color);
    void setFace(const QColor &face);

    Event onClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyColours();
    QColor captionColour_;
    QColor face_;
};

// A push button with a glyph left of its caption. The glyph's bottom-left
// pixel colour is its transparent colour and the button's face colour.
class GlyphButton : public Button {
    Q_OBJECT
public:
    explicit GlyphButton(QWidget *parent);
    void setGlyph(const QImage &glyph);
};

} // namespace platform
