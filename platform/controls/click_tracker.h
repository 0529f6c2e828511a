// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMouseEvent>
#include <QRect>

namespace platform {

// Turns a control's mouse events into clicks: a left press, then a left
// release over the same control. The second press of a double click is no
// click of its own.
class ClickTracker {
public:
    void press(const QMouseEvent *event) { pressed_ = event->button() == Qt::LeftButton; }
    void doubleClick() { pressed_ = false; }

    // Whether this release completes a click on area (the control's rectangle).
    bool release(const QMouseEvent *event, const QRect &area)
    {
        const bool click = pressed_ && event->button() == Qt::LeftButton
                           && area.contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

} // namespace platform
