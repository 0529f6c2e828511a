// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// The application-wide services the handlers use: the title that captions
// every box, the error box, and the request to end the program. The box and
// the request go to the installed desktop.
class Application {
public:
    // Fixes the title from the program file's path; call once at start-up.
    static void initialize(const QString &programFilePath);
    static const QString &title();

    // The title rule: the file name after the last '/', cut before its first
    // '.', every character after the first in lower case.
    static QString titleFromProgramPath(const QString &programFilePath);

    // The error box text: a message ending in a character that sorts after '.'
    // gets a full stop; an empty one or one ending in '.', '!' or ')' does not.
    static QString errorBoxText(const QString &message);
    static void showException(const QString &message);

    // Asks the message loop to end; the calling handler runs on to its end.
    static void terminate();

private:
    static QString title_;
};

// Prepares the running QApplication: the title from the program file, the
// font substitutes, the wait for a held lock, fresh presses for the keys
// that play and answer, the keyboard kept with open boxes, and the classic
// widget style.
void prepareApplication();

} // namespace platform
