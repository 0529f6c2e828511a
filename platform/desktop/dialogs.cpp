// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/dialogs.h"

#include "platform/desktop/application.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/event_guard.h"

namespace platform {

void ShowMessage(const QString &text)
{
    // The scope lets handlers fired while the box is open show their own errors.
    ModalLoopScope modal;
    desktop().showMessage(Application::title(), text);
}

QString InputBox(const QString &caption, const QString &prompt, const QString &defaultText)
{
    // The edit starts with defaultText, which is also what Cancel returns.
    return InputBox(caption, prompt, defaultText, defaultText);
}

QString InputBox(const QString &caption, const QString &prompt, const QString &defaultText,
                 const QString &shownText)
{
    // The scope also covers the prompt, so events while it is open are guarded separately.
    ModalLoopScope modal;
    return desktop().inputBox(caption, prompt, defaultText, shownText);
}

void MessageBeep(unsigned /*type: every type sounds the desktop's bell*/)
{
    desktop().beep();
}

} // namespace platform
