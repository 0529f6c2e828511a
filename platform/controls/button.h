// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/event_guard.h"

#include <QPushButton>

namespace platform {

// A push button. "&" in its caption marks the accelerator letter: Alt and the
// letter click it from anywhere in the window. A focused button takes Enter
// and Space as its own click.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent);

    void setTextColor(const QColor &color);

    Event onClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;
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
