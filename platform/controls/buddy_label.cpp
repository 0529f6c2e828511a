// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/buddy_label.h"

namespace platform {

BuddyLabel::BuddyLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

} // namespace platform
