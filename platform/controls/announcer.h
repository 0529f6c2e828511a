// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace platform {

// Says a short text to a listening screen reader, such as a move it could
// not otherwise hear: a notification that shows itself anew with each text
// (screen readers speak a notification when it shows, not when a name
// changes). It paints nothing and takes no mouse or keys, so the window
// looks and behaves as without it.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void say(const QString &text);
    QString lastText() const { return text_; }

private:
    QString text_;
};

} // namespace platform
