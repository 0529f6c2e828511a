// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace platform {

// A caption that names a control beside it: its accelerator (Alt and the
// underlined letter) puts the focus on that control, and screen readers
// take the control's name from it.
class BuddyLabel : public QLabel {
    Q_OBJECT
public:
    explicit BuddyLabel(QWidget *parent);
};

} // namespace platform
