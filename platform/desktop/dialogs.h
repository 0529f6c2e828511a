// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The boxes, prompt and bell the window's handlers call, on the installed
// desktop. The boxes are captioned with the application title. While a box
// or the prompt is open, events that reach the program are guarded on their
// own (see event_guard.h).
namespace platform {

void ShowMessage(const QString &text);
QString InputBox(const QString &caption, const QString &prompt, const QString &defaultText);
// The same prompt with shownText in its edit; Cancel still gives defaultText.
QString InputBox(const QString &caption, const QString &prompt, const QString &defaultText,
                 const QString &shownText);
void MessageBeep(unsigned type);

} // namespace platform
