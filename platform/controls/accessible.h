// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// What a screen reader is told of a control whose name or value changes
// with the game: its role, and its name and value, computed each time they
// are asked for. A control without a description keeps Qt's own interface
// and its accessible name.
struct AccessibleDescription {
    QAccessible::Role role = QAccessible::StaticText;
    std::function<QString()> name;
    std::function<QString()> value; // none: no value
};

void describe(QWidget *control, AccessibleDescription description);

// Tells a listening screen reader that the control's name or value may
// have changed. Costs nothing when none listens.
void announceChange(QWidget *control);

// Makes the interfaces of described controls and of the media-player bar
// (a tool bar with its three buttons as children). Safe to call again.
void installAccessibleFactory();

} // namespace platform
