// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/combo_box.h"

#include <QKeyEvent>

namespace platform {

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::TabFocus); // a click opens the list without taking the focus from the buttons
    connect(this, &QComboBox::currentIndexChanged, this, [this] { fire(onChange); });
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool digit = event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9;
    if (digit && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore(); // on to the window
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace platform
