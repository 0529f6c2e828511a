// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/desktop.h"

#include <QStringList>

#include <functional>
#include <optional>

// A desktop for tests: it records every box, beep and end request, and
// answers the name prompt from a script. A callback sees the program's state
// at the moment a box is open. Installed for as long as it lives.
class ScriptedDesktop : public platform::Desktop {
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;

    void showMessage(const QString &caption, const QString &text) override;
    void showError(const QString &caption, const QString &text) override;
    QString inputBox(const QString &caption, const QString &prompt, const QString &defaultText,
                     const QString &shownText) override;
    void beep() override;
    void terminate() override;

    // The next prompt's answer; std::nullopt stands for Cancel.
    void answerPrompt(std::optional<QString> answer) { answers_.append(answer); }

    QStringList messages;
    QStringList messageCaptions;
    QStringList errors;
    QStringList prompts; // "caption|prompt|default", and "|shown text" where it differs
    int beeps = 0;
    int terminations = 0;

    std::function<void(const QString &text)> whileMessageOpen;
    std::function<void()> whilePromptOpen;

private:
    QList<std::optional<QString>> answers_;
};
