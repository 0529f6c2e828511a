// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// What a screen reader is told of a control of ours: its role, and its name,
// value and description, computed each time they are asked for; whether it
// shows (where that is not the widget's visibility), whether the keyboard
// may reach it, and what its press action does. A control without a
// description keeps Qt's own interface and its accessible name.
struct AccessibleDescription {
    QAccessible::Role role = QAccessible::StaticText;
    std::function<QString()> name{};
    std::function<QString()> value{};       // none: no value
    std::function<QString()> description{}; // none: no description
    std::function<bool()> showing{};        // none: while the widget is visible
    bool focusable = false;                 // reachable by keys even while not in the tab chain
    std::function<void()> press{};          // none: no press action
};

void describe(QWidget *control, AccessibleDescription description);

// Tells a listening screen reader that the control's name has changed, when
// it has since the last time it was told (Qt drops the event at once when
// no reader listens).
void announceChange(QWidget *control);

// Makes the interfaces of described controls and of the media-player bar
// (a tool bar with its three buttons as children). Safe to call again.
void installAccessibleFactory();

} // namespace platform
