// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scripted_desktop.h"

#include <QTest>

// Installs itself for the program, and the destructor installs nullptr. With two of these alive at
// once, whichever dies first leaves no desktop installed.
ScriptedDesktop::ScriptedDesktop() { platform::installDesktop(this); }

ScriptedDesktop::~ScriptedDesktop() { platform::installDesktop(nullptr); }

void ScriptedDesktop::showMessage(const QString &caption, const QString &text)
{
    // Caption and text are appended together, so the same index in messages and messageCaptions
    // belongs to the same box.
    messageCaptions.append(caption);
    messages.append(text);
    // The callback runs before showMessage returns, while the program is still waiting as if the
    // box were open.
    if (whileMessageOpen)
        whileMessageOpen(text);
}

void ScriptedDesktop::showError(const QString &, const QString &text) { errors.append(text); }

QString ScriptedDesktop::inputBox(const QString &caption, const QString &prompt, const QString &defaultText,
                                  const QString &shownText)
{
    // With caption "A", prompt "B", default "C" and shown text "D", this records "A|B|C|D". When
    // the shown text is "C", it records "A|B|C".
    QString asked = caption + QLatin1Char('|') + prompt + QLatin1Char('|') + defaultText;
    if (shownText != defaultText)
        asked += QLatin1Char('|') + shownText;
    prompts.append(asked);
    if (whilePromptOpen)
        whilePromptOpen();
    // A prompt with no scripted answer fails the test, but the default is still returned so the
    // program can go on.
    if (answers_.isEmpty()) {
        QTest::qFail("the program asked for a name the test did not expect", __FILE__, __LINE__);
        return defaultText;
    }
    const std::optional<QString> answer = answers_.takeFirst();
    // A scripted Cancel (nullopt) returns the default text.
    return answer ? *answer : defaultText;
}

void ScriptedDesktop::beep() { ++beeps; }

void ScriptedDesktop::terminate() { ++terminations; }
