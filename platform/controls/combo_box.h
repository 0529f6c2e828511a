// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/event_guard.h"

#include <QComboBox>

namespace platform {

// A drop-down list to choose one of a few fixed items. Closed, it leaves the
// digit keys to the window (which plays the squares with them); open, its
// list keeps every key.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent);

    // Another item was chosen, by keys, mouse or the program.
    Event onChange;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
