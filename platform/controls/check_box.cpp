// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/check_box.h"

#include "platform/controls/text_colour.h"

#include <QEvent>

namespace platform {

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    // clicked is emitted for the player's toggles but not for setChecked, so the program's own
    // changes fire nothing.
    connect(this, &QCheckBox::clicked, this, [this] { fire(onClick); });
}

bool CheckBox::event(QEvent *event)
{
    // Only an enabled check box that Tab can reach takes the focus from its accelerator; Qt's own
    // handling of the shortcut, the toggle, follows in every case.
    if (event->type() == QEvent::Shortcut && (focusPolicy() & Qt::TabFocus) && isEnabled())
        setFocus(Qt::ShortcutFocusReason);
    return QCheckBox::event(event);
}

void CheckBox::setTextColor(const QColor &color) { setTextColour(*this, color); }

} // namespace platform
