// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/event_guard.h"

#include <QCheckBox>

namespace platform {

// A check box with its caption on the right, drawn on its parent's colour.
// "&" in the caption marks the accelerator letter: Alt and the letter toggle
// it from anywhere in the window. Its click event fires after every toggle
// by the player (mouse, Space, accelerator), never when the program sets it.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent);

    void setTextColor(const QColor &color);

    Event onClick;

protected:
    // Its accelerator (Alt and the letter) gives it the focus as well as
    // toggling it, so that a screen reader says its name and new state.
    bool event(QEvent *event) override;
};

} // namespace platform
