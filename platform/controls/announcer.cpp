// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/announcer.h"

#include "platform/controls/accessible.h"

#include <QAccessible>

namespace platform {

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    // The notification's name is read from text_ each time it is asked for, so say needs only to
    // set text_ before showing.
    describe(this, {.role = QAccessible::Notification, .name = [this] { return text_; }});
    hide();
}

void Announcer::say(const QString &text)
{
    text_ = text;
    // Hiding first makes each call a fresh show, even while already showing, so the same text said
    // twice is spoken twice.
    hide();
    show();
}

} // namespace platform
