// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// The desktop services that block or leave the program: modal boxes, the name
// prompt, the bell and the end of the message loop. main() installs the real
// Qt one (QtDesktop); tests install a scripted one. Using the desktop before
// one is installed is a programming error and ends the program.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Plain modal box: no icon, one "OK" that Enter and Escape also press.
    virtual void showMessage(const QString &caption, const QString &text) = 0;
    // Error box: stop icon, one OK button.
    virtual void showError(const QString &caption, const QString &text) = 0;
    // Modal text prompt; returns defaultText when the user cancels. The edit
    // starts with shownText (the name a failed save kept, say).
    virtual QString inputBox(const QString &caption, const QString &prompt,
                             const QString &defaultText, const QString &shownText) = 0;
    virtual void beep() = 0;
    // Posts the request to end the message loop.
    virtual void terminate() = 0;
};

Desktop &desktop();
// Installs desktop as the one in use (nullptr: none). The caller keeps
// ownership and keeps it alive while it is installed.
void installDesktop(Desktop *desktop);

} // namespace platform
