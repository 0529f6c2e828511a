// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/controls/click_tracker.h"
#include "platform/desktop/event_guard.h"

#include <QScrollArea>

namespace platform {

class FormClient;

// A top-level window whose controls keep their places relative to the
// top-left corner of its client area; scroll bars appear when the window is
// smaller than the controls' extent.
class Form : public QScrollArea {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // The parent of the window's controls.
    QWidget *client() const;
    void setClientExtent(QSize extent);
    void setColor(const QColor &color);

    // Fires once per run, when the window first becomes the active window.
    Event onActivate;
    // A digit key 1 to 9, on the main row or the keypad, that the control
    // with the focus did not take (the list takes its own for searching).
    std::function<void(int digit)> onDigitKey;
    // A left press and release on the bare client area, where no visible
    // control lies. A double click counts once.
    Event onClick;

    // Passes a digit key to onDigitKey; whether it was one.
    bool takeDigitKey(QKeyEvent *event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FormClient *client_;
    bool activated_ = false;
};

// The client area: it turns the clicks that no control took into the form's
// click, lets a button's or check box's accelerator letter work without Alt
// while a push button or the media-player bar has the focus, and passes the
// digit keys no control took to the form.
class FormClient : public QWidget {
    Q_OBJECT
public:
    explicit FormClient(Form *form);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Form *form_;
    ClickTracker clicks_;
};

} // namespace platform
