// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/event_guard.h"

#include <QListWidget>

namespace platform {

// A single-selection list of texts kept in the order added. Its click event
// fires when the user selects an item, with the mouse or by moving the
// selection with the keyboard; adding items and clearing fire nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent);

    void setItems(const QStringList &items);
    QStringList items() const;
    // The selected item's row, or -1 when none is selected.
    int selectedIndex() const;
    void setColor(const QColor &color);

    Event onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace platform
